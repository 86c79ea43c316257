// The RadialPlot command.
#include "charts/radialplot.h"

#include <cstring>

#include "core/message.h"
#include "core/substitution.h"
#include "events/values.h"
#include "widgets/valuators.h"

namespace brennic {

namespace {

using Side = Fl_Radial;
enum Row { kValue, kGrid, kGridColor, kPlotColor, kStyle, kMin, kMax, kDrawing, kAuto, kGridBackground, kLogScale,
           kSticky, kAutoScale, kGridLines, kGridRadii, kGridLineColor, kHighlightCommand, kMotion, kFade,
           kLineWidth };

const KindOption<Side> radial_options[] = {
    {"value", "", nullptr, [](Side& s, DynamicString& r) { return r.Set("%.2f", s.GetSelectedValue()); }},
    {"grid", "true", [](Side& s, const char* t) { s.Grid(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.Grid()); }},
    {"gridcolor,gc", "gray80", [](Side& s, const char* t) { s.GridColor(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.GridColor()); }},
    {"plotcolor,pc", "orangered3"},
    {"style,linestyle", "solid"},
    {"min,minimum,smallest", "0.0", [](Side& s, const char* t) { s.SetMin(FiniteNumber(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%.2f", s.GetMin()); }},
    {"max,maximum,largest", "0.0", [](Side& s, const char* t) { s.SetMax(FiniteNumber(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%.2f", s.GetMax()); }},
    {"drawing", "ht", [](Side& s, const char* t) { s.SetDrawing(t); },
     [](Side& s, DynamicString&) { return s.GetDrawing(); }},
    {"auto", "true", [](Side& s, const char* t) { s.AutoAngle(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.AutoAngle()); }},
    {"gridbackground,gbg", "darkolivegreen", [](Side& s, const char* t) { s.GridBackground(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.GridBackground()); }},
    {"logscale,ls", "false", [](Side& s, const char* t) { s.LogScale(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.LogScale()); }},
    {"sticky", "true", [](Side& s, const char* t) { s.Sticky(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.Sticky()); }},
    {"autoscale,as", "true", [](Side& s, const char* t) { s.AutoScale(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.AutoScale()); }},
    {"gridlines,gl", "true", [](Side& s, const char* t) { s.GridLines(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.GridLines()); }},
    {"gridradii,gr", "8", [](Side& s, const char* t) { s.GridRadii(IntegerValue(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%d", s.GridRadii()); }},
    {"gridlinecolor,glc", "gray80", [](Side& s, const char* t) { s.GridLineColor(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.GridLineColor()); }},
    {"highlightcommand,selectcommand", ""},
    {"motionselection,ms", "false", [](Side& s, const char* t) { s.MotionSelection(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.MotionSelection()); }},
    {"fadevalue,fv", "true", [](Side& s, const char* t) { s.FadeValue(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.FadeValue()); }},
    {"linewidth,lw", "0", [](Side& s, const char* t) { s.LineWidth(IntegerValue(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%d", s.LineWidth()); }},
    {""},
};

const char* const point_options[] = {"value,v:valeur", "color,c:couleur", "visible", "style", "tags,etiquettes",
                                     "angle,a", "highlightcolor,hc", "width,w,linewidth:larger", ""};
const char* const list_options[] = {"color,c", "tag,tags,taglist,t,label", "unique,u", ""};

RadialWidget* Radial(ClientData cd) { return static_cast<RadialWidget*>(static_cast<WidgetBase*>(cd)); }

// The point as one list element: value, angle, colour, visible, line
// style, width and tag.
void FormatPoint(const RadialDataPoint& p, DynamicString& out) {
    out.BeginSubList();
    out.AppendElement("%.2f", p.value);
    out.AppendElement("%.2f", p.angle);
    out.AppendElementString(GetColorName(p.colour));
    out.AppendElementString(BooleanName(p.visible));
    out.AppendElementString(GetLineStyleName(p.lineStyle));
    out.AppendElement("%d", p.lineWidth);
    out.AppendElementString(p.tag.c_str());
    out.EndSubList();
}

struct ListRequest {
    const char* colour = nullptr;
    const char* tag = nullptr;
    int unique = 1;
};

int GetListOptions(Tcl_Interp* interp, const char* name, int argc, const char* argv[], ListRequest& req) {
    for (int i = 2; i < argc; i += 2) {
        if (argv[i][0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, name, argv[i]);
        int row = FindOption(argv[i] + 1, list_options);
        if (i + 1 >= argc) return Error(interp, "%s : Option %s requires a value", name, argv[i]);
        if (row < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, name, argv[i]);
        if (row == 0) req.colour = argv[i + 1];
        if (row == 1) req.tag = argv[i + 1];
        if (row == 2) req.unique = BoolValue(argv[i + 1]);
    }
    return TCL_OK;
}

int Add(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    RadialWidget* w = Radial(cd);
    if (argc < 3) return ListOptions(interp, argv[0], point_options);
    std::unique_ptr<RadialDataPoint> p = w->ParsePointDescription(interp, argc, argv);
    if (!p) return TCL_ERROR;
    if (Fl_Radial* r = w->Fltk()) r->Add(std::move(p));
    return TCL_OK;
}

int Replace(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    RadialWidget* w = Radial(cd);
    if (argc < 3) return ListOptions(interp, argv[0], point_options);
    std::unique_ptr<RadialDataPoint> p = w->ParsePointDescription(interp, argc, argv);
    if (!p) return TCL_ERROR;
    if (Fl_Radial* r = w->Fltk()) r->Replace(std::move(p));
    return TCL_OK;
}

int Clear(ClientData cd, Tcl_Interp*, int, const char*[]) {
    if (Fl_Radial* r = Radial(cd)->Fltk()) r->Clear();
    return TCL_OK;
}

int Delete(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], argv[1]);
    if (Fl_Radial* r = Radial(cd)->Fltk()) r->DeleteMatching(argv[2]);
    return TCL_OK;
}

int SetColor(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    RadialWidget* w = Radial(cd);
    if (argc < 3) return Error(interp, "%s: At least a color must be specified!", argv[0]);
    ListRequest req;
    for (int i = 2; i < argc; i += 2) {
        if (argv[i][0] != '-' || i + 1 >= argc) return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], argv[i]);
        if (FindOption(argv[i] + 1, list_options) < 0)
            return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], argv[i]);
    }
    if (GetListOptions(interp, argv[0], argc, argv, req) != TCL_OK) return TCL_ERROR;
    if (!req.colour) return Error(interp, "%s : A color must be specified!", argv[0]);
    if (!req.tag) return Error(interp, "%s : A tag must be specified!", argv[0]);
    Fl_Radial* r = w->Fltk();
    if (!r) return TCL_OK;
    Fl_Color c = GetColor(req.colour), plot = GetColor(w->StoredText(kPlotColor));
    for (int i = 0; RadialDataPoint* p = r->GetPoint(i); ++i) {
        if (p->HasTag(req.tag))
            p->colour = c;
        else if (req.unique && p->colour == c)
            p->colour = plot;
    }
    r->redraw();
    return TCL_OK;
}

int Count(ClientData cd, Tcl_Interp* interp, int, const char*[]) {
    Fl_Radial* r = Radial(cd)->Fltk();
    return Return(interp, "%d", r ? r->Count() : 0);
}

template <class F> int ForTags(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[], F change) {
    if (argc < 3) return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], argv[1]);
    if (Fl_Radial* r = Radial(cd)->Fltk())
        for (int i = 0; RadialDataPoint* p = r->GetPoint(i); ++i)
            if (p->HasTag(argv[2])) change(*p);
    return TCL_OK;
}

int Hide(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return ForTags(cd, interp, argc, argv, [](RadialDataPoint& p) { p.Visible(0); });
}
int Show(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return ForTags(cd, interp, argc, argv, [](RadialDataPoint& p) { p.Visible(1); });
}

int Highlighted(ClientData cd, Tcl_Interp* interp, int, const char*[]) {
    Fl_Radial* r = Radial(cd)->Fltk();
    DynamicString out;
    for (int i = 0; RadialDataPoint* p = r ? r->GetPoint(i) : nullptr; ++i)
        if (p->highlight) FormatPoint(*p, out);
    return out.SetResult(interp);
}

int Listing(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    ListRequest req;
    if (GetListOptions(interp, argv[0], argc, argv, req) != TCL_OK) return TCL_ERROR;
    Fl_Radial* r = Radial(cd)->Fltk();
    DynamicString out;
    for (int i = 0; RadialDataPoint* p = r ? r->GetPoint(i) : nullptr; ++i)
        if (p->HasTag(req.tag)) FormatPoint(*p, out);
    return out.SetResult(interp);
}

int Select(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Fl_Radial* r = Radial(cd)->Fltk();
    if (!r) return TCL_OK;
    if (argc < 3) {
        DynamicString out;
        for (int i = 0; RadialDataPoint* p = r->GetPoint(i); ++i)
            if (p->selected) out.AppendElementString(p->tag.c_str());
        return out.SetResult(interp);
    }
    for (int i = 0; RadialDataPoint* p = r->GetPoint(i); ++i) p->Select(p->HasTag(argv[2]));
    r->redraw();
    return TCL_OK;
}

int Statistics(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Fl_Radial* r = Radial(cd)->Fltk();
    if (!r) return TCL_OK;
    DynamicString out;
    if (argc < 3) {
        out.Set("Count=%-d Min=%-.2f Max=%-.2f Total=%-.2f Mean=%-.2f Variance=%-.2f", r->Count(), r->GetMin(),
                r->GetMax(), r->GetTotal(), r->GetMean(), r->GetVar());
        return out.SetResult(interp);
    }
    for (int i = 2; i < argc; ++i) {
        RadialDataPoint* p = r->Find(argv[i]);
        if (!p) continue;
        out.Add("Current=%-.2f Count=%-d Min=%-.2f Max=%-.2f Mean=%-.2f Std Dev.=%-.2f", p->value, p->Count(),
                p->Min(), p->Max(), p->Mean(), p->StdDev());
    }
    return out.SetResult(interp);
}

const CommandEntry radial_commands[] = {
    configure_row,
    cget_row,
    {"add:ajouter", Add, 1},
    {"clear:vider", Clear, 1},
    {"delete:enlever", Delete, 1},
    {"color:couleur", SetColor, 1},
    {"count:nombre", Count, 1},
    {"hide:cache", Hide, 1},
    {"highlighted", Highlighted, 1},
    {"list:afficher", Listing, 1},
    {"replace:remplacer", Replace, 1},
    {"select,selection", Select, 1},
    {"show:montrer", Show, 1},
    {"statistics,stats", Statistics, 1},
};

}  // namespace

int RadialWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(clientData, interp, argc, argv, radial_commands, TableSize(radial_commands));
}

RadialWidget::RadialWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, RadialWidgetCommand, radial_options) {
    selectionColor = static_cast<int>(GetColor("yellow"));
    width = 200;
    height = 200;
    SetLabel("%s", "");
    SetClass("RadialPlot,Drawing");
}

int RadialWidget::Create(int argc, const char* argv[]) {
    if (!WidgetKind::Create(argc, argv)) return 0;
    Fltk()->onSelect = [this] { EvaluateHighlightCommand(); };
    return 1;
}

bool RadialWidget::HasHighlightCommand() const { return *StoredText(kHighlightCommand) != '\0'; }

std::unique_ptr<RadialDataPoint> RadialWidget::ParsePointDescription(Tcl_Interp* interp, int argc,
                                                                     const char* argv[]) {
    Fl_Radial* r = Fltk();
    std::string width = std::to_string(r ? r->LineWidth() : 0);
    auto p = std::make_unique<RadialDataPoint>(0, 0, StoredText(kPlotColor), StoredText(kStyle), "true", "white",
                                               width.c_str());
    for (int i = 2; i < argc; i += 2) {
        if (argv[i][0] != '-') {
            ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], argv[i]);
            return nullptr;
        }
        int row = FindOption(argv[i] + 1, point_options);
        if (row < 0) {
            ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], argv[i]);
            return nullptr;
        }
        if (i + 1 >= argc) break;
        const char* v = argv[i + 1];
        switch (row) {
            case 0: {
                double value = FiniteNumber(v);
                p->value = p->maximum = p->minimum = p->sum = value;
                p->sumSquares = value * value;
                break;
            }
            case 1: p->colour = GetColor(v); break;
            case 2: p->visible = BoolValue(v); break;
            case 3: p->lineStyle = GetLineStyle(v); break;
            case 4: p->SetTag(v); break;
            case 5:
                p->angle = FiniteNumber(v);
                p->SetTag(v);
                break;
            case 6: p->highlightColour = GetColor(v); break;
            case 7: {
                int w = IntegerValue(v);
                p->lineWidth = w < 0 ? 0 : w > 6 ? 6 : w;
                break;
            }
            default: break;
        }
    }
    return p;
}

std::string RadialWidget::ExpandTheScript(const RadialDataPoint& point, const char* script) {
    std::string out;
    Fl_Radial* r = Fltk();
    int button = r ? r->SelectionButton() : -1;
    std::string path(GetName());
    ExpandScriptText(script ? script : "", kCommandTerminators, out, [&](const ScriptPiece& p, std::string& o) {
        if (p.name.empty()) return false;
        switch (p.name[0]) {
            case '%': o += p.name; return true;
            case 'w': case 'W': AppendWord(o, path, p.quoted); return true;
            case 'a': case 'A': o += FormatText("%.2f", point.angle); return true;
            case 'b': case 'B': o += FormatText("%d", button); return true;
            case 't': case 'T': AppendWord(o, point.tag, p.quoted); return true;
            case 'v': case 'V': o += FormatText("%.2f", point.value); return true;
            default: return false;
        }
    });
    return out;
}

void RadialWidget::EvaluateHighlightCommand() {
    Fl_Radial* r = Fltk();
    if (!r || !HasHighlightCommand()) return;
    RadialDataPoint* p = r->Highlighted();
    if (!p) return;
    Dispatch guard(this);
    std::string script = ExpandTheScript(*p, StoredText(kHighlightCommand));
    EvaluateCommand(GetInterp(), script.c_str());
}

int RadialPlotCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<RadialWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
