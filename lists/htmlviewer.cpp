// The HtmlViewer command, and the link procedure both HTML kinds share.
#include "lists/htmlviewer.h"

#include "core/brennic.h"
#include "core/commands.h"
#include "core/message.h"

namespace brennic {

// Decides which file an HTML view may open for a name, and sets up the HtmlViewer widget around
// such a view. Before opening a file or image the view calls HtmlLinkCallback, which finds the
// widget object and lets it answer through EvaluateLinkProc; that runs the linkproc script after
// ExpandLinkScript has filled in its words. HtmlViewSide installs this path, and the safe
// interpreter rule, before any document is loaded.
std::string ExpandLinkScript(const char* script, const char* name, const char* path) {
    std::string out;
    ExpandScriptText(script ? script : "", kCommandTerminators, out, [&](const ScriptPiece& p, std::string& o) {
        char c = p.name.empty() ? 0 : p.name[0];
        if (c == 'u' || c == 'U')
            AppendWord(o, name ? name : "", p.quoted);
        else if (c == 'w' || c == 'W')
            AppendWord(o, path ? path : "", p.quoted);
        else
            o += p.name;
        return true;
    });
    return out;
}

// Stops at the first wrapper on the way up: the view itself for HtmlViewer, the group around a
// plain HelpView for HtmlWidget.
const char* HtmlLinkCallback(Fl_Widget* view, const char* name) {
    for (Fl_Widget* w = view; w; w = w->parent()) {
        auto* ops = dynamic_cast<WrapperOps*>(w);
        if (!ops) continue;
        auto* owner = dynamic_cast<HtmlLinkProcedure*>(ops->GetOwner());
        // A view whose widget was destroyed opens nothing more.
        return owner ? owner->EvaluateLinkProc(name) : nullptr;
    }
    return name;
}

bool HtmlFilesAllowed(Tcl_Interp* interp) { return !IsSafeMode() && !(interp && Tcl_IsSafe(interp)); }

HtmlViewSide::HtmlViewSide(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : WidgetWrapper<HelpView>(owner, x, y, w, h, label) {
    link(HtmlLinkCallback);
    files_allowed(HtmlFilesAllowed(owner ? owner->GetInterp() : nullptr));
}

void ScrollHtmlView(HelpView& view, const char* text) {
    if (text && isdigit(static_cast<unsigned char>(text[0])))
        view.topline(IntegerValue(text));
    else
        view.topline(text);
}

namespace {

// The shared rows must stay first and in order, because HtmlKind addresses them by HtmlEntry
// number.
const std::vector<KindOption<HtmlViewSide>> viewer_options = [] {
    auto rows = HtmlViewRows<HtmlViewSide>();
    rows.push_back({""});
    return rows;
}();

const CommandEntry viewer_commands[] = {
    configure_row,
    cget_row,
    {"load,file,url:fichier", HtmlLoadCommand<HtmlViewerWidget>, 0},
};

int HtmlViewerWidgetCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(cd, interp, argc, argv, viewer_commands, TableSize(viewer_commands));
}

}  // namespace

HtmlViewerWidget::HtmlViewerWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : HtmlKind(interp, registry, path, HtmlViewerWidgetCommand, viewer_options.data()) {
    width = 500;
    height = 400;
    SetClass("Help_View");
}

int HtmlViewerCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<HtmlViewerWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
