// What the two HTML widget kinds share: the options of the document they
// show (value, text style, the read-only facts of the document, topline,
// linkproc, url), the load subcommand and the link procedure, a script that
// may rewrite every file or image name the view is about to open.
//
// HtmlKind<F> is the widget object of both, over an FLTK side F for which
// HtmlViewOf(F&), HtmlLoad(F&, name) and HtmlSetTextSize(F&, size) are
// defined. The HtmlViewer command's side is HtmlViewSide, the view itself.
//
// Files: in a safe interpreter the url option and the load subcommand are
// refused, and the view reads no file or image at all (a link shows the
// view's error page). The link procedure's script gets the name and the
// widget path as one word each, however they are written.
#pragma once
#include <tcl.h>

#include <string>
#include <vector>

#include "core/bases.h"
#include "core/debug.h"
#include "core/message.h"
#include "core/substitution.h"
#include "core/wrapper.h"
#include "events/values.h"
#include "lists/htmlview.h"
#include "widgets/widgetkind.h"

namespace brennic {

// ---- The link procedure ----------------------------------------------------

// The script of a link procedure with its %-words replaced: %u (or %U) by
// the name, %w (or %W) by the widget path, each as one word; any other
// %-word by itself without the "%" ("%%" gives "%").
std::string ExpandLinkScript(const char* script, const char* name, const char* path);

// The widget objects that answer the view's link function.
class HtmlLinkProcedure {
public:
    virtual ~HtmlLinkProcedure() = default;
    // The name to open for a name the view is about to open, or null.
    virtual const char* EvaluateLinkProc(const char* name) = 0;
};

// The view's link function: the widget object is found through the view's
// FLTK side (the view itself or its parent group); without one the name
// stays as it is.
const char* HtmlLinkCallback(Fl_Widget* view, const char* name);

// Whether files may be read for the widget's interpreter.
bool HtmlFilesAllowed(Tcl_Interp* interp);

// ---- The HtmlViewer's FLTK side -------------------------------------------

class HtmlViewSide : public WidgetWrapper<HelpView> {
public:
    HtmlViewSide(WidgetBase* owner, int x, int y, int w, int h, const char* label);
};
inline HelpView& HtmlViewOf(HelpView& v) { return v; }
inline void HtmlLoad(HelpView& v, const char* name) { v.load(name); }
inline void HtmlSetTextSize(HelpView& v, int size) { v.textsize(size); }

// ---- Options ---------------------------------------------------------------

enum HtmlEntry { H_VALUE, H_TEXTCOLOR, H_TEXTFONT, H_TEXTSIZE, H_LENGTH, H_DOCTITLE, H_DIRECTORY, H_FILENAME,
                 H_TOPLINE, H_LINKPROC, H_URL, H_SHARED_COUNT };

// The shared rows, in table order, without the ending row.
template <class F> std::vector<KindOption<F>> HtmlViewRows() {
    return {
        {"value", "", [](F& f, const char* t) { HtmlViewOf(f).value(t); },
         [](F& f, DynamicString&) -> const char* {
             const char* v = HtmlViewOf(f).value();
             return v ? v : "";
         }},
        {"textcolor", "black", [](F& f, const char* t) { HtmlViewOf(f).textcolor(GetColor(t)); },
         [](F& f, DynamicString&) { return GetColorName(HtmlViewOf(f).textcolor()); }},
        {"textfont", "helv", [](F& f, const char* t) { HtmlViewOf(f).textfont(GetFont(t)); },
         [](F& f, DynamicString&) { return GetFontName(HtmlViewOf(f).textfont()); }},
        {"textsize", "12", [](F& f, const char* t) { HtmlSetTextSize(f, IntegerValue(t)); },
         [](F& f, DynamicString& r) { return r.Set("%d", HtmlViewOf(f).textsize()); }},
        {"length", "0", nullptr, [](F& f, DynamicString& r) { return r.Set("%d", HtmlViewOf(f).size()); }},
        {"doctitle", "", nullptr, [](F& f, DynamicString&) { return HtmlViewOf(f).title(); }},
        {"directory", "", nullptr,
         [](F& f, DynamicString&) -> const char* {
             const char* d = HtmlViewOf(f).directory();
             return d ? d : "";
         }},
        {"filename", "", nullptr,
         [](F& f, DynamicString&) -> const char* {
             const char* n = HtmlViewOf(f).filename();
             return n ? n : "";
         }},
        // Applied on configure only (HtmlKind).
        {"topline", "", nullptr, [](F& f, DynamicString& r) { return r.Set("%d", HtmlViewOf(f).topline()); }},
        {"linkproc", ""},
        // Loaded by HtmlKind once the widget exists.
        {"url", ""},
    };
}

// Scrolls to a pixel line for a text that begins with a digit, else to the
// target of that name.
void ScrollHtmlView(HelpView& view, const char* text);

// ---- The widget object -----------------------------------------------------

template <class F> class HtmlKind : public WidgetKind<F>, public HtmlLinkProcedure {
public:
    using Base = WidgetKind<F>;
    HtmlKind(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, CommandProc proc,
             const KindOption<F>* rows)
        : Base(interp, registry, path, proc, rows) {}

    int Create(int argc, const char* argv[]) override {
        if (!Base::Create(argc, argv)) return 0;
        std::string url = this->StoredText(H_URL);
        if (!url.empty() && this->Fltk()) {
            WidgetBase::Dispatch guard(this);
            HtmlLoad(*this->Fltk(), url.c_str());
            if (!guard.Alive()) return 0;
        }
        return this->GetWidget() != nullptr;
    }

    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override {
        if (table.names != this->OptionNames() || (entry != H_URL && entry != H_TOPLINE))
            return Base::SetTableOption(table, entry, name, value);
        int r = this->SetKindOption(entry, value);
        F* f = this->Fltk();
        if (r != 3 || !f) return r;
        std::string text(value);
        if (entry == H_URL)
            HtmlLoad(*f, text.c_str());
        else
            ScrollHtmlView(HtmlViewOf(*f), text.c_str());
        return 3;
    }

    int ReadsImageFile(const char* name) override {
        return WidgetBase::ReadsImageFile(name) || FindOptionEntry(OptionName(name), this->OptionNames()) == H_URL;
    }

    const char* EvaluateLinkProc(const char* name) override {
        static std::string answer;
        answer = name ? name : "";
        if (!name || !*name || this->IsDestroyed()) return name;
        std::string script = this->StoredText(H_LINKPROC);
        if (script.empty()) return name;
        std::string expanded = ExpandLinkScript(script.c_str(), name, this->GetName());
        Tcl_Interp* interp = this->GetInterp();
        WidgetBase::Dispatch guard(this);
        Tcl_Preserve(interp);
        Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
        int rc = Tcl_EvalEx(interp, expanded.c_str(), -1, TCL_EVAL_GLOBAL);
        std::string result = Tcl_GetStringResult(interp);
        Tcl_RestoreInterpState(interp, saved);
        Tcl_Release(interp);
        // A script that destroyed the widget opens nothing.
        if (!guard.Alive()) return nullptr;
        if (rc != TCL_OK) {
            Debug("%s : Failed to evalute link procedure because %s", this->GetName(), result.c_str());
            return answer.c_str();
        }
        this->SetKindOption(H_URL, result.c_str());
        answer = result;
        return answer.c_str();
    }
};

// The load subcommand of both kinds.
template <class K> int HtmlLoadCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3)
        return Error(interp, "%s : A file name or URL must be specified for the %s function!", argv[0], argv[1]);
    if (!HtmlFilesAllowed(interp)) return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, argv[1]);
    auto* widget = static_cast<K*>(static_cast<WidgetBase*>(cd));
    if (auto* f = widget->Fltk()) HtmlLoad(*f, argv[2]);
    return TCL_OK;
}

// The HtmlViewer widget object.
class HtmlViewerWidget : public HtmlKind<HtmlViewSide> {
public:
    HtmlViewerWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
};

}  // namespace brennic
