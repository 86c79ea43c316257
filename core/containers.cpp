// String, the owned text of the string tables.
#include "core/containers.h"
#include "core/dstrings.h"

#include <cstdlib>
#include <cstring>

namespace brennic {

String::String(const char* value) : text(CopyTextOrEmpty(value)) {}

String::String(const String& other) : text(CopyTextOrEmpty(other.text)) {}

String& String::operator=(const String& other) {
    // Passing the raw text picks the const char* overload, so this does not recurse.
    if (this != &other) *this = other.text;
    return *this;
}

String& String::operator=(const char* value) {
    // Copied before the old text is freed, since value may point into it.
    char* copy = CopyTextOrEmpty(value);
    free(text);
    text = copy;
    return *this;
}

String::~String() { free(text); }

// A null never equals, not even an empty String.
bool String::operator==(const char* other) const { return other && strcmp(text, other) == 0; }

}  // namespace brennic
