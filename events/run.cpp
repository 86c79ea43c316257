// The Run and Include commands: their option words, the parameters handed to
// the script through the global argv and argc, reading and unscrambling the
// file, the evaluation, and the exit report.
#include "events/run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "core/brennic.h"
#include "core/command.h"
#include "core/commands.h"
#include "core/debug.h"
#include "core/keywords.h"
#include "core/message.h"
#include "tools/shared/scriptcode.h"

namespace brennic {

// Evaluates a script file, plain or encoded, and hands it the words after "--" through the global
// argv and argc. RunCommand turns down safe interpreters, ReadArguments fills a LoadRequest, and
// Loader::Run then works in a fixed order: complete the file name, enter the parameters, read the
// file, decode it unless source is set, evaluate it, and take the parameters out if asked.
// Parameters remembers what argv and argc held so that it can undo its change. ReadScriptFile
// serves both the script and the key file. Once the Loader runs, a failure can end the process
// through ExitReport when the exit option is on.
std::string MakeFileName(const char* name, const char* extension) {
    std::string made(name ? name : "");
    if (made.find('.') == std::string::npos) {
        made += '.';
        made += extension;
    }
    return made;
}

// The outcome is settled step by step in status, and every path after a successful open reaches
// the one close at the end. data holds bytes only when the result is Ok.
FileReadStatus ReadScriptFile(const char* path, std::string& data, long long* size) {
    data.clear();
    if (size) *size = 0;
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FileReadStatus::NotFound;
    FileReadStatus status = FileReadStatus::Ok;
    struct stat st;
    // The check is made on the open descriptor, so it concerns the very file that is read, even if
    // the name is given to another file meanwhile.
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (regular && size) *size = st.st_size;
    if (!regular) {
        status = FileReadStatus::NotFound;
    } else if (st.st_size == 0) {
        status = FileReadStatus::Empty;
    } else if (st.st_size > INT_MAX - 2) {
        // Tcl_EvalEx takes its length as an int; this limit keeps the later cast in range.
        status = FileReadStatus::TooLarge;
    } else {
        const std::size_t length = static_cast<std::size_t>(st.st_size);
        try {
            data.resize(length);
        } catch (const std::bad_alloc&) {
            status = FileReadStatus::TooLarge;
        }
        std::size_t got = 0;
        while (status == FileReadStatus::Ok && got < length) {
            // read may deliver less than asked, so each turn continues at got: a file of 10 bytes
            // may come as 4 and then 6.
            const ssize_t n = read(fd, &data[got], length - got);
            if (n < 0 && errno == EINTR) continue;
            // End of file or an error before the announced size is reached; the test after the
            // loop turns it into ShortRead.
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (status == FileReadStatus::Ok && got < length) status = FileReadStatus::ShortRead;
        if (status != FileReadStatus::Ok) data.clear();
    }
    close(fd);
    return status;
}

namespace {

// The loader's options, matched on a whole alias ignoring case.
const char* const loader_options[] = {"displacement,d,inset", "file,f", "key,k", "deleteparms,dp",
                                      "keyfile,kf", "source,s", "exit,e", "mode,m", ""};
// The values are row numbers of loader_options, which is what FindOption returns; a new option
// needs the same place in both.
enum LoaderOption { OPT_DISPLACEMENT, OPT_FILE, OPT_KEY, OPT_DELETEPARMS, OPT_KEYFILE, OPT_SOURCE, OPT_EXIT, OPT_MODE };

// How parameters enter argv.
const char* const parameter_modes[] = {"append", "push", ""};
enum ParameterMode { MODE_APPEND, MODE_PUSH };

// Both commands list their options under this name.
const char* const kListingName = "Run";

// What the command line asks for, preset with the defaults. Unless source is turned on, the file
// is taken as encoded and decoded with key and displacement.
struct LoadRequest {
    std::string file;
    std::string key{scriptkey::Default()};
    std::string displacement = "0";
    std::string mode = "append";
    bool deleteParms = true;
    bool source = false;
    bool exitOnFailure = false;
    std::vector<std::string> parameters;
};

// ---- Global list variables (argv, argc) -----------------------------------
// None of these touches the interpreter result; failures go to the debug
// output.

Tcl_Obj* GlobalValue(Tcl_Interp* interp, const char* name) {
    // The object belongs to the variable and comes without a reference of its own, so it must not
    // be used after the variable is written unless one is taken.
    return Tcl_GetVar2Ex(interp, name, nullptr, TCL_GLOBAL_ONLY);
}

bool SetGlobal(Tcl_Interp* interp, const char* name, Tcl_Obj* value) {
    // The reference is held across the call so that a new object is released if the variable
    // cannot be set, and a caller's object keeps its own count.
    Tcl_IncrRefCount(value);
    const bool ok = Tcl_SetVar2Ex(interp, name, nullptr, value, TCL_GLOBAL_ONLY) != nullptr;
    Tcl_DecrRefCount(value);
    return ok;
}

// argc is always written as decimal text.
void SetCount(Tcl_Interp* interp, long long count) {
    const std::string text = std::to_string(count);
    if (!SetGlobal(interp, "argc", Tcl_NewStringObj(text.c_str(), -1))) Debug("Failed to set argc to %s", text.c_str());
}

// A copy of the list held by the global variable (with a reference), or none.
Tcl_Obj* CopyList(Tcl_Interp* interp, const char* name) {
    Tcl_Obj* value = GlobalValue(interp, name);
    if (!value) {
        Debug("Failed to find list %s!", name);
        return nullptr;
    }
    int length = 0;
    // Without an interpreter Tcl leaves no error message, so the result the script produced stays.
    if (Tcl_ListObjLength(nullptr, value, &length) != TCL_OK) {
        Debug("Failed to get list elements for list %s", name);
        return nullptr;
    }
    Tcl_Obj* copy = Tcl_DuplicateObj(value);
    // The caller owns this reference; Parameters gives it back in Enter or in its destructor.
    Tcl_IncrRefCount(copy);
    return copy;
}

// Takes `count` elements from index `first` out of the global list; both
// are held to the list as it is now.
void RemoveElements(Tcl_Interp* interp, const char* name, long long first, long long count) {
    Tcl_Obj* value = GlobalValue(interp, name);
    if (!value) {
        Debug("Failed to clear list %s : list not found!", name);
        return;
    }
    int length = 0;
    if (Tcl_ListObjLength(nullptr, value, &length) != TCL_OK) {
        Debug("Failed to clear list %s : its value is no list!", name);
        return;
    }
    // With 3 elements, first 2 and count 5, one element is removed. A first index beyond the end
    // leaves a count of 0, and nothing is written.
    if (first < 0) first = 0;
    if (first > length) first = length;
    if (count > length - first) count = length - first;
    if (count <= 0) return;
    // Tcl_ListObjReplace must not be given a shared object, and the variable's value may be
    // shared; the change is made on a copy that then replaces it.
    Tcl_Obj* copy = Tcl_DuplicateObj(value);
    Tcl_IncrRefCount(copy);
    Tcl_ListObjReplace(nullptr, copy, static_cast<int>(first), static_cast<int>(count), 0, nullptr);
    if (!SetGlobal(interp, name, copy)) Debug("Failed to clear list %s : it cannot be set!", name);
    Tcl_DecrRefCount(copy);
}

void AppendElement(Tcl_Interp* interp, const char* name, const char* element) {
    // TCL_LIST_ELEMENT quotes where needed, so a parameter such as "a b" stays one element instead
    // of becoming two.
    if (!Tcl_SetVar2(interp, name, nullptr, element, TCL_GLOBAL_ONLY | TCL_APPEND_VALUE | TCL_LIST_ELEMENT))
        Debug("Failed to append %s to list %s", element, name);
}

// ---- Parameters -------------------------------------------------------------

class Parameters {
public:
    // Enter and Leave are a pair: Enter notes the old state and adds the parameters, Leave undoes
    // this after the script. Both pointers are borrowed and must outlive the object.
    Parameters(Tcl_Interp* interp, const char* command) : interp_(interp), command_(command) {}
    ~Parameters() {
        if (saved_) Tcl_DecrRefCount(saved_);
    }
    // A copy would release saved_ a second time.
    Parameters(const Parameters&) = delete;
    Parameters& operator=(const Parameters&) = delete;

    // Puts the parameters into argv and argc.
    int Enter(const LoadRequest& request) {
        // The mode is checked before argv or argc is written, so a wrong one changes neither.
        mode_ = FindOption(request.mode.c_str(), parameter_modes);
        if (mode_ < 0) return Error(interp_, "%s: Invalid parameter handling mode %s", command_, request.mode.c_str());
        Tcl_Obj* count = GlobalValue(interp_, "argc");
        if (!count || !GlobalValue(interp_, "argv")) return Error(interp_, "%s : Failed to access the argv object!", command_);
        int before = 0;
        scriptcode::ReadNumber(Tcl_GetString(count), &before);
        before_ = before;
        added_ = static_cast<long long>(request.parameters.size());
        // Push hides the old elements: argv "a b" with the parameter x becomes "x" with argc 1,
        // and Leave later puts "a b" and 2 back.
        if (mode_ == MODE_PUSH) {
            saved_ = CopyList(interp_, "argv");
            int length = 0;
            // An empty list needs no restoring; with saved_ null, Leave stops after setting argc
            // to 0.
            if (saved_ && (Tcl_ListObjLength(nullptr, saved_, &length) != TCL_OK || length == 0)) {
                Tcl_DecrRefCount(saved_);
                saved_ = nullptr;
            }
            RemoveElements(interp_, "argv", 0, before_);
            SetCount(interp_, 0);
        }
        for (const std::string& p : request.parameters) AppendElement(interp_, "argv", p.c_str());
        // In append mode an argc of 2 and three parameters give 5; Leave then removes three
        // elements from index 2 and writes 2 again.
        SetCount(interp_, mode_ == MODE_PUSH ? added_ : before_ + added_);
        active_ = true;
        return TCL_OK;
    }

    // Takes them out again after the script ran.
    int Leave() {
        if (!active_) return TCL_OK;
        // Cleared first, so a second call does nothing.
        active_ = false;
        if (mode_ == MODE_APPEND) {
            // The script may have shortened argv; RemoveElements holds the range to the list as it
            // is now.
            RemoveElements(interp_, "argv", before_, added_);
            SetCount(interp_, before_);
            return TCL_OK;
        }
        RemoveElements(interp_, "argv", 0, added_);
        SetCount(interp_, 0);
        if (!saved_) return TCL_OK;
        // The script may have unset argv. Appending would create it anew, so its absence is
        // reported instead.
        if (!GlobalValue(interp_, "argv")) return Error(interp_, "%s : Failed to access the argv object!", command_);
        int n = 0;
        Tcl_Obj** elements = nullptr;
        // The element array belongs to saved_ and stays valid because this object still holds its
        // reference.
        Tcl_ListObjGetElements(nullptr, saved_, &n, &elements);
        for (int i = 0; i < n; ++i) AppendElement(interp_, "argv", Tcl_GetString(elements[i]));
        SetCount(interp_, before_);
        return TCL_OK;
    }

private:
    Tcl_Interp* interp_;
    const char* command_;
    int mode_ = MODE_APPEND;
    long long before_ = 0;  // argc when the command started
    long long added_ = 0;
    Tcl_Obj* saved_ = nullptr;  // argv's elements before a push
    // True from a completed Enter until Leave; without parameters Enter is not called and Leave
    // has nothing to undo.
    bool active_ = false;
};

// ---- Steps ------------------------------------------------------------------

bool LoadKeyFile(const char* path, std::string& key) {
    // Read into a local string, so a failure leaves the key as it was. Every byte counts,
    // including a line end at the end of the file.
    std::string text;
    if (ReadScriptFile(path, text) != FileReadStatus::Ok) return false;
    key = std::move(text);
    return true;
}

// Takes an optional leading file name, then pairs of option and value. "Run demo -mode push -- -x
// 1" gives the file demo, the mode push and the parameters "-x" and "1". Later words win, so -file
// replaces the leading name, and of -key and -keyfile the last one counts.
int ReadArguments(Tcl_Interp* interp, int argc, const char* argv[], LoadRequest& request) {
    int i = 1;
    if (argc > 1 && argv[1][0] != '-') {
        request.file = argv[1];
        i = 2;
    }
    for (; i < argc; ++i) {
        const char* word = argv[i];
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        // Any word that begins with "--" ends the options; the rest is taken over unread, even
        // words with a leading dash.
        if (word[1] == '-') {
            request.parameters.assign(argv + i + 1, argv + argc);
            break;
        }
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, argv[0], word);
        // The value is taken without a look at its first character, so "-d -5" hands over "-5".
        const char* value = argv[++i];
        switch (FindOption(word + 1, loader_options)) {
        case OPT_DISPLACEMENT: request.displacement = value; break;
        case OPT_FILE: request.file = value; break;
        case OPT_KEY: request.key = value; break;
        case OPT_DELETEPARMS: request.deleteParms = BoolValue(value); break;
        case OPT_KEYFILE:
            if (!LoadKeyFile(value, request.key)) return Error(interp, "%s : Failed to load key file %s", argv[0], value);
            break;
        case OPT_SOURCE: request.source = BoolValue(value); break;
        case OPT_EXIT: request.exitOnFailure = BoolValue(value); break;
        case OPT_MODE: request.mode = value; break;
        default:
            ListOptions(interp, kListingName, loader_options);
            return Error(interp, "\n%s : Option %s is not supported!", argv[0], word);
        }
    }
    return TCL_OK;
}

// A top-level return in the script ends the script, as with source: one
// level of the return is used up here.
int EndOfScript(Tcl_Interp* interp) {
    Tcl_Obj* options = Tcl_GetReturnOptions(interp, TCL_RETURN);
    Tcl_IncrRefCount(options);
    Tcl_Obj* levelKey = Tcl_NewStringObj("-level", -1);
    Tcl_IncrRefCount(levelKey);
    // A missing -level entry counts as 1.
    int level = 1;
    Tcl_Obj* levelValue = nullptr;
    if (Tcl_DictObjGet(nullptr, options, levelKey, &levelValue) == TCL_OK && levelValue)
        Tcl_GetIntFromObj(nullptr, levelValue, &level);
    // Tcl_DictObjPut must not be given a shared object, so a shared dictionary is copied first and
    // the reference moves to the copy.
    if (Tcl_IsShared(options)) {
        Tcl_Obj* copy = Tcl_DuplicateObj(options);
        Tcl_IncrRefCount(copy);
        Tcl_DecrRefCount(options);
        options = copy;
    }
    // A plain return has level 1, becomes 0 and ends with its own code, which is TCL_OK, or
    // TCL_ERROR for "return -code error". With "return -level 2" one level remains, so the caller
    // gets TCL_RETURN.
    Tcl_DictObjPut(nullptr, options, levelKey, Tcl_NewIntObj(level > 0 ? level - 1 : 0));
    const int code = Tcl_SetReturnOptions(interp, options);
    Tcl_DecrRefCount(levelKey);
    Tcl_DecrRefCount(options);
    return code;
}

class Loader {
public:
    // The request is held by reference and must outlive the loader.
    Loader(Tcl_Interp* interp, const char* command, const LoadRequest& request)
        : interp_(interp), command_(command), request_(request), parameters_(interp, command) {}

    int Run() {
        if (request_.file.empty()) {
            Error(interp_, "%s : No file name specified!", command_);
            return Failed();
        }
        fileName_ = MakeFileName(request_.file.c_str(), "fltk");
        if (!request_.parameters.empty() && parameters_.Enter(request_) != TCL_OK) return Failed();
        std::string data;
        if (!Load(data)) return Failed();
        std::size_t length = data.size();
        if (!request_.source && !Unscramble(data, &length)) return Failed();

        // The script may delete its interpreter; this keeps the structure valid until Tcl_Release.
        Tcl_Preserve(interp_);
        // Only the first length bytes are script, which after decoding can be fewer than data
        // holds. With no flags the script runs in the caller's variable scope, as with source.
        int code = Tcl_EvalEx(interp_, data.data(), static_cast<int>(length), 0);
        if (code == TCL_RETURN) code = EndOfScript(interp_);
        // A deleted interpreter can no longer hold argv or run the exit commands, so only the code
        // is returned.
        if (!Tcl_InterpDeleted(interp_)) {
            // Leave runs even when the script failed; if argv cannot be restored, a successful
            // script still ends in an error.
            if (request_.deleteParms && parameters_.Leave() != TCL_OK) code = TCL_ERROR;
            if (code != TCL_OK && request_.exitOnFailure) code = ExitReport();
        }
        Tcl_Release(interp_);
        return code;
    }

private:
    int Failed() { return request_.exitOnFailure ? ExitReport() : TCL_ERROR; }

    bool Load(std::string& data) {
        const char* name = fileName_.c_str();
        switch (ReadScriptFile(name, data)) {
        case FileReadStatus::Ok: return true;
        case FileReadStatus::NotFound: Error(interp_, "%s : File name %s not found!", command_, name); break;
        case FileReadStatus::Empty: Error(interp_, "%s : File %s has no data!", command_, name); break;
        case FileReadStatus::TooLarge: Error(interp_, "%s : Not enough memory to load file %s", command_, name); break;
        case FileReadStatus::ShortRead: Error(interp_, "%s : Unexpected end of file on %s", command_, name); break;
        }
        return false;
    }

    // Unscrambles the file in place and checks its sum; the text is the
    // first *length bytes afterwards.
    bool Unscramble(std::string& data, std::size_t* length) {
        const std::string& key = request_.key;
        if (key.empty()) {
            Error(interp_, "%s : Key length is zero!", command_);
            return false;
        }
        int displacement = 0;
        // The starting place in the key is worked out from the displacement and the key's length,
        // which is why an empty key is turned away first.
        std::size_t start = 0;
        if (!scriptcode::ReadNumber(request_.displacement.c_str(), &displacement) ||
            !scriptcode::StartPosition(displacement, key.size(), &start)) {
            Error(interp_, "%s : Invalid displacement %s!", command_, request_.displacement.c_str());
            return false;
        }
        // Decoding overwrites data itself. Load has already rejected an empty file, so there is a
        // first byte to point to.
        const scriptcode::Decoded decoded =
            scriptcode::Decode(reinterpret_cast<unsigned char*>(&data[0]), data.size(), key, start);
        switch (decoded.status) {
        case scriptcode::DecodeStatus::Ok: *length = decoded.textLength; return true;
        case scriptcode::DecodeStatus::TooShort:
            Error(interp_, "%s : File %s is too short to hold a check sum!", command_, fileName_.c_str());
            break;
        case scriptcode::DecodeStatus::EmptyKey: Error(interp_, "%s : Key length is zero!", command_); break;
        case scriptcode::DecodeStatus::BadChecksum:
            Error(interp_, "%s - File %s bad check sum (%08x : %08x)!", command_, fileName_.c_str(),
                  static_cast<unsigned>(decoded.sum), static_cast<unsigned>(decoded.stored));
            break;
        }
        return false;
    }

    // Writes " Error loading module <file> : <result> " to stderr, waits
    // half a second and exits with status 1, each as a command of words, so
    // that nothing in the file name or the message is read as script. When
    // that fails the command fails, its message kept.
    int ExitReport() {
        const std::string file = fileName_.empty() ? std::string("Null") : fileName_;
        // Built before any command runs, because puts would replace the result that holds the
        // error message.
        const std::string line = " Error loading module " + file + " : " + Tcl_GetStringResult(interp_) + " ";
        // A saved state has to be restored or discarded exactly once; the restore below also
        // brings back the first error message.
        Tcl_InterpState saved = Tcl_SaveInterpState(interp_, TCL_ERROR);
        int rc = EvalWords(interp_, {"puts", "stderr", line.c_str()});
        if (rc == TCL_OK) rc = EvalWords(interp_, {"after", "500"});
        if (rc == TCL_OK) rc = EvalWords(interp_, {"exit", "1"});
        if (rc != TCL_OK) Debug("nice_exit : %s", Tcl_GetStringResult(interp_));
        Tcl_RestoreInterpState(interp_, saved);
        // Reached only if the process did not exit.
        return TCL_ERROR;
    }

    Tcl_Interp* interp_;
    const char* command_;
    const LoadRequest& request_;
    Parameters parameters_;
    std::string fileName_;
};

}  // namespace

int RunCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // Reading files, keys and argv is refused before anything is touched.
    if (IsSafeMode() || Tcl_IsSafe(interp)) return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, argv[0]);
    LoadRequest request;
    // An error in the options returns here, before there is a Loader, so it gives no exit report
    // even after "-exit 1".
    if (ReadArguments(interp, argc, argv, request) != TCL_OK) return TCL_ERROR;
    Loader loader(interp, argv[0], request);
    return loader.Run();
}

}  // namespace brennic
