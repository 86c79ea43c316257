// String, the owned text of the string tables.
#include "core/containers.h"

#include <cstdlib>
#include <cstring>

namespace brennic {

namespace {
char* CopyOf(const char* text) {
    if (!text) text = "";
    size_t n = strlen(text) + 1;
    char* copy = static_cast<char*>(malloc(n));
    if (!copy) abort();
    memcpy(copy, text, n);
    return copy;
}
}  // namespace

String::String(const char* value) : text(CopyOf(value)) {}

String::String(const String& other) : text(CopyOf(other.text)) {}

String& String::operator=(const String& other) {
    if (this != &other) *this = other.text;
    return *this;
}

String& String::operator=(const char* value) {
    char* copy = CopyOf(value);
    free(text);
    text = copy;
    return *this;
}

String::~String() { free(text); }

bool String::operator==(const char* other) const { return other && strcmp(text, other) == 0; }

}  // namespace brennic
