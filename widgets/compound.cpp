// The compound and labelled widget bases.
#include "widgets/compound.h"

#include <FL/Fl.H>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/listutil.h"
#include "events/values.h"
#include "widgets/input.h"

namespace brennic {

namespace {

// Lays out a label part and a value part beside or above each other in one FLTK group and ties
// them to text options. Fl_CompoundWidget turns ratio, spacing, order and orientation into two
// rectangles, and Fl_LabeledWidget fits its parts to them on draw and resize. LabeledWidgetBase
// stores the option texts, passes them to the compound widget when there is one and reads its
// state back. Part setters do nothing until the part exists, so stored texts are applied after
// Create.
const char* const order_names[] = {"label,l", "value,input,i,v", ""};

// The size of a part: between 0 and what the axis offers.
int Bounded(int size, int available) {
    // A negative space counts as none, so the result is never negative.
    if (available < 0) available = 0;
    return size < 0 ? 0 : (size > available ? available : size);
}

}  // namespace

// ---- Fl_CompoundWidget ----------------------------------------------------------

Fl_CompoundWidget::Fl_CompoundWidget(WidgetBase* owner, int x, int y, int w, int h, const char*)
    : GroupBase(owner, x, y, w, h, nullptr) {}

// Sizes one part from the ratio and gives the other the rest. With a client area 200 wide, spacing
// 2 and ratio 0.5, 198 is shared: the label gets 99 at offset 0, the value 99 at offset 101.
void Fl_CompoundWidget::ComputeLayout() {
    const double r = GetRatio();
    // A negative ratio or fixed size sizes the value part.
    int* first = r >= 0 ? labelRect_ : valueRect_;
    // The sign only chooses the part to size: with 198 to share, a ratio of -0.25 gives the value
    // part 49 and the label 149.
    int* other = r >= 0 ? valueRect_ : labelRect_;
    int* lead = order_ ? valueRect_ : labelRect_;
    int* follow = order_ ? labelRect_ : valueRect_;
    const int cw = ClientWidth(), ch = ClientHeight();
    // This goes negative when the area is smaller than the spacing; Bounded then makes both parts
    // 0 long.
    const int along = (vertical_ ? ch : cw) - spacing_;
    const int size = Bounded(scale(along), along);
    const int axis = vertical_ ? 1 : 0;  // the coordinate that runs along the parts
    for (int* rect : {labelRect_, valueRect_}) {
        rect[0] = rect[1] = 0;
        // Elements 2 and 3 are width and height, so this sets the size across the parts: the
        // height when they lie side by side, the width when stacked.
        rect[2 + (1 - axis)] = vertical_ ? cw : ch;
    }
    first[2 + axis] = size;
    other[2 + axis] = Bounded(along - size, along);
    lead[axis] = 0;
    // Needs the length of the leading part, so both sizes must be set before.
    follow[axis] = lead[2 + axis] + spacing_;
    changed_ = 0;
    for (int* rect : {labelRect_, valueRect_}) {
        // Offsets so far are relative to the client area; its origin is added once, after both
        // parts are placed.
        rect[0] += ClientX();
        rect[1] += ClientY();
    }
}

// Leaves this group as FLTK's current group, so widgets made next become its children until end()
// is called. The rectangles are computed first so that they can size those parts.
void Fl_CompoundWidget::Create() {
    ComputeLayout();
    begin();
}

void Fl_CompoundWidget::draw() {
    // The setters only store their values, so the layout is worked out again here before the parts
    // are drawn.
    ComputeLayout();
    Layout();
    GroupBase::draw();
}

void Fl_CompoundWidget::resize(int x, int y, int w, int h) {
    // The group takes its new size first, so that the client area is measured after the change and
    // Layout decides where the parts end up.
    GroupBase::resize(x, y, w, h);
    ComputeLayout();
    Layout();
}

void Fl_CompoundWidget::SetRelief(Fl_Boxtype b) {
    box(b);
    changed_ = 1;
}

void Fl_CompoundWidget::SetOrientation(const char* text) {
    // Pack type 0 stands for vertical, here and where GetBaseEntry reads the orientation back.
    vertical_ = GetPackType(text ? text : "") == 0 ? 1 : 0;
    changed_ = 1;
}

void Fl_CompoundWidget::SetSpacing(const char* text) {
    spacing_ = IntegerValue(text);
    changed_ = 1;
}

// Only the first word counts: "value,label" puts the value part first, while an unknown or missing
// word puts the label first.
void Fl_CompoundWidget::SetOrder(const char* text) {
    order_ = 0;
    if (char* words = Split(text ? text : "", ",")) {
        const char* word = ListIndex(words, 0);
        if (word && FindOption(word, order_names) == 1) order_ = 1;
        // The word is looked up before the list that holds it is freed.
        free(words);
    }
    changed_ = 1;
}

const char* Fl_CompoundWidget::GetOrder() const { return order_ == 1 ? "value,label" : "label,value"; }

// A number strictly between -1 and 1 is a share of the length; anything else is a fixed size in
// pixels. "0.3" gives the label 30 percent, "80" gives it 80 pixels and "-80" gives the value part
// 80 pixels. Zero and NaN become 0.5.
void Fl_CompoundWidget::SetRatio(const char* text) {
    double r = NumberValue(text);
    if (r == 0 || std::isnan(r)) r = 0.5;
    if (r > -1 && r < 1) {
        SetRatio(r);
        // GetRatio and scale prefer a nonzero fixed size, so an old one must be cleared for the
        // ratio to take effect.
        fixed_ = 0;
    } else {
        // Held to what a widget can measure.
        if (r > 1e6) r = 1e6;
        if (r < -1e6) r = -1e6;
        // Converting a double outside the range of int is undefined, so the limits above have to
        // come before this cast.
        fixed_ = static_cast<int>(r);
        changed_ = 1;
    }
}

void Fl_CompoundWidget::SetRatio(double ratio) {
    ratio_ = ratio;
    changed_ = 1;
}

double Fl_CompoundWidget::GetRatio() const { return fixed_ ? fixed_ : ratio_; }

// Answers only the magnitude; ComputeLayout takes the sign from GetRatio to choose the part.
int Fl_CompoundWidget::scale(int n) const {
    if (fixed_) return std::abs(fixed_);
    return std::abs(static_cast<int>(n * ratio_));
}

// ---- Fl_LabeledWidget ---------------------------------------------------------------

Fl_LabeledWidget::Fl_LabeledWidget(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : Fl_CompoundWidget(owner, x, y, w, h, label), labelText_(label ? label : (owner ? owner->GetName() : "")) {
    // Attaching the group gave it the widget's label: the label part shows it.
    Fl_Group::label(nullptr);
}

// Adopts the value part and builds the label part on the label rectangle. It must run before the
// part setters can have an effect.
void Fl_LabeledWidget::Create(Fl_Widget* part) {
    // begin() and end() both change FLTK's current group, so the caller's group is remembered and
    // put back.
    Fl_Group* saved = Fl_Group::current();
    Fl_CompoundWidget::Create();
    const int* r = LabelRect();
    // A part that was constructed inside this group is already its child.
    if (part && part->parent() != this) add(part);
    valuePart_ = part;
    labelPart_ = new MyClass<Fl_Box>(r[0], r[1], r[2], r[3]);
    // The part keeps a copy: the label text may be replaced later.
    labelPart_->copy_label(labelText_);
    // A widget made after begin() normally joins the group by itself; this covers the case where
    // it did not.
    if (labelPart_->parent() != this) add(labelPart_);
    end();
    Fl_Group::current(saved);
    // The new label part starts with FLTK's default colours and takes over those of the group.
    SetLabelColor(labelcolor());
    SetBackgroundColor(color());
}

void Fl_LabeledWidget::Layout() {
    // Draw and resize can come before Create, when there are no parts yet.
    if (labelPart_) {
        const int* r = LabelRect();
        labelPart_->resize(r[0], r[1], r[2], r[3]);
    }
    if (valuePart_) {
        const int* r = ValueRect();
        valuePart_->resize(r[0], r[1], r[2], r[3]);
    }
}

int Fl_LabeledWidget::handle(int event) {
    // The group takes the focus (and offers it to its parts).
    if (event == FL_FOCUS) {
        // The answer of the parts is dropped, so focus is accepted even when none of them wants
        // it.
        Fl_CompoundWidget::handle(event);
        return 1;
    }
    return Fl_CompoundWidget::handle(event);
}

void Fl_LabeledWidget::value(const char* text) { valueText_ = text; }
const char* Fl_LabeledWidget::value() { return valueText_; }

// Answers 1 only when the colour really changed; the same colour or a missing part gives 0.
// TextRelief and TextBackground follow the same rule.
int Fl_LabeledWidget::TextColor(Fl_Color c) {
    if (!valuePart_ || valuePart_->labelcolor() == c) return 0;
    valuePart_->labelcolor(c);
    return 1;
}
Fl_Color Fl_LabeledWidget::TextColor() { return valuePart_ ? valuePart_->labelcolor() : FL_BLACK; }
void Fl_LabeledWidget::TextSize(unsigned char s) {
    if (valuePart_) valuePart_->labelsize(s);
}
unsigned char Fl_LabeledWidget::TextSize() {
    // Without a value part the getters answer fixed defaults, such as 10 here, instead of failing.
    return static_cast<unsigned char>(valuePart_ ? valuePart_->labelsize() : 10);
}
void Fl_LabeledWidget::TextFont(Fl_Font f) {
    if (valuePart_) valuePart_->labelfont(f);
}
Fl_Font Fl_LabeledWidget::TextFont() { return valuePart_ ? valuePart_->labelfont() : FL_HELVETICA; }
void Fl_LabeledWidget::TextFontStyle(Fl_Labeltype t) {
    if (valuePart_) valuePart_->labeltype(t);
}
Fl_Labeltype Fl_LabeledWidget::TextFontStyle() { return valuePart_ ? valuePart_->labeltype() : FL_NORMAL_LABEL; }
Fl_Boxtype Fl_LabeledWidget::TextRelief() { return valuePart_ ? valuePart_->box() : FL_NO_BOX; }
int Fl_LabeledWidget::TextRelief(Fl_Boxtype b) {
    if (!valuePart_ || valuePart_->box() == b) return 0;
    valuePart_->box(b);
    return 1;
}
int Fl_LabeledWidget::TextBackground(Fl_Color c) {
    if (!valuePart_ || valuePart_->color() == c) return 0;
    valuePart_->color(c);
    return 1;
}
Fl_Color Fl_LabeledWidget::TextBackground() { return valuePart_ ? valuePart_->color() : FL_GRAY; }
void Fl_LabeledWidget::TextAlign(unsigned char a) {
    if (valuePart_) valuePart_->align(a);
}
unsigned char Fl_LabeledWidget::TextAlign() {
    return static_cast<unsigned char>(valuePart_ ? valuePart_->align() : 0);
}

// Needs a value part: a call made before there is one stores nothing. A `when` of 0 leaves the
// part's present setting alone.
void Fl_LabeledWidget::SetCallback(Fl_Callback* callback, void* data, unsigned int when) {
    if (!valuePart_) return;
    callback_ = callback;
    callbackData_ = data;
    // The part calls PartCallback with this widget as data, so the owner can be checked before the
    // real callback runs.
    valuePart_->callback(PartCallback, this);
    if (when) valuePart_->when(static_cast<uchar>(when));
}

void Fl_LabeledWidget::PartCallback(Fl_Widget* part, void* compound) {
    auto* self = static_cast<Fl_LabeledWidget*>(compound);
    // Once the widget object is gone its data is never handed on.
    if (!self || !self->callback_ || !self->GetOwner() || self->GetOwner()->IsDestroyed()) return;
    // The callback receives the part that fired, not the compound widget.
    self->callback_(part, self->callbackData_);
}

void Fl_LabeledWidget::SetLabelText(const char* text) {
    labelText_ = text;
    if (labelPart_) {
        labelPart_->copy_label(labelText_);
        labelPart_->redraw();
    }
}
void Fl_LabeledWidget::SetJustification(Fl_Align a) {
    if (labelPart_) labelPart_->align(a);
}
void Fl_LabeledWidget::SetLabelFont(Fl_Font f) {
    if (labelPart_) labelPart_->labelfont(f);
}
void Fl_LabeledWidget::SetLabelColor(Fl_Color c) {
    if (labelPart_) labelPart_->labelcolor(c);
}
void Fl_LabeledWidget::SetLabelSize(int s) {
    if (labelPart_) labelPart_->labelsize(s);
}
void Fl_LabeledWidget::SetBackgroundColor(Fl_Color c) {
    if (labelPart_) labelPart_->color(c);
    // The group is coloured as well, so the space around the parts matches the label; the value
    // part keeps its own background.
    color(c);
}
void Fl_LabeledWidget::SetFontStyle(Fl_Labeltype t) {
    if (labelPart_) labelPart_->labeltype(t);
}
void Fl_LabeledWidget::SetToolTip(const char* text) {
    // FLTK keeps only the pointer: the part gets this copy.
    toolTipText_ = text;
    // An empty text is passed as null, which leaves the part without a tip of its own.
    if (valuePart_) valuePart_->tooltip(*toolTipText_.GetValue() ? toolTipText_.GetValue() : nullptr);
}

Fl_Boxtype Fl_LabeledWidget::LabelRelief() const { return labelPart_ ? labelPart_->box() : FL_NO_BOX; }
void Fl_LabeledWidget::LabelRelief(Fl_Boxtype b) {
    if (labelPart_) labelPart_->box(b);
}

// Replaces the value part and disposes of the old one if it is a child of this group. Passing null
// just removes it.
void Fl_LabeledWidget::SetOtherWidget(Fl_Widget* part) {
    // Without this test the part being kept would be removed and deleted below.
    if (part == valuePart_) return;
    Fl_Widget* old = valuePart_;
    valuePart_ = part;
    if (part && part->parent() != this) insert(*part, 0);
    if (old && old->parent() == this) {
        remove(old);
        // FLTK puts this deletion off until control is back in its event loop, so a callback of
        // the old part can still finish.
        Fl::delete_widget(old);
    }
    // The stored callback survives the change, because a new part does not know about
    // PartCallback.
    if (valuePart_ && callback_) valuePart_->callback(PartCallback, this);
}

// ---- LabeledWidgetBase -----------------------------------------------------------

const char* const _labeled_widget_options[] = {
    "value", "textforeground,textfg,textcolor", "textsize", "textfont", "textbackground,textbg", "textrelief",
    "orientation,orient,o", "pad,spacing", "textjustify", "order", "ratio,proportion", "labelrelief",
    "textfontstyle", "",
};

LabeledWidgetBase::LabeledWidgetBase(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path,
                                     CommandProc proc)
    : WidgetBase(interp, registry, path, proc) {
    const char* defaults[BASE_COUNT] = {"0",          "black", "10",          "helv",  "gray", "sunken", "horizontal",
                                        "2",          "centered", "label,value", "0.5", "flat", "normal"};
    // The defaults, the option names and the BASE_ indexes must keep one order, since a position
    // in one is used in the others.
    for (int i = 0; i < BASE_COUNT; ++i) base_[i] = defaults[i];
    relief = GetRelief("flat");
    fontSize = 10;
    alignment = GetAlignment("left,inside");
    GetOptionList()->Add(new OptionTable(_labeled_widget_options));
}

void LabeledWidgetBase::BaseOption(unsigned int index, const char* format, ...) {
    if (index >= BASE_COUNT) {
        printf("%s:%d Invalid index value of %u ignored!\n", "BaseOption", 55, index);
        return;
    }
    va_list args;
    va_start(args, format);
    base_[index] = FormatTextV(format, args).c_str();
    va_end(args);
}

const char* LabeledWidgetBase::BaseOption(unsigned int index) const {
    if (index >= BASE_COUNT) {
        printf("%s:%d Invalid index value of %u ignored\n", "BaseOption", 66, index);
        return "";
    }
    return base_[index];
}

// Answers null when there is no widget yet or when it is not a labelled one; callers then work on
// the stored texts alone.
Fl_LabeledWidget* LabeledWidgetBase::Compound() const { return dynamic_cast<Fl_LabeledWidget*>(GetWidget()); }

// Brings a compound widget in line with the stored options. Orientation, spacing and ratio go
// first because Create computes the layout from them.
int LabeledWidgetBase::ConfigureBaseValues(Fl_LabeledWidget* w) {
    if (!w) return 0;
    w->SetOrientation(base_[BASE_ORIENTATION]);
    w->SetSpacing(base_[BASE_SPACING]);
    // An empty ratio is derived here: a vertical widget 100 high gets (100 - 20) / 100, or "0.80",
    // and a horizontal one 0.9. The height test rules out a zero divisor and a negative ratio.
    if (!*base_[BASE_RATIO].GetValue())
        BaseOption(BASE_RATIO, "%0.2f", w->IsVertical() && height > 19 ? (height - 20.0) / height : 0.9);
    w->SetRatio(base_[BASE_RATIO]);
    w->Create();
    // These wait until after Create because the text setters need a value part. The three entries
    // set above are left out.
    for (int entry : {BASE_VALUE, BASE_TEXTCOLOR, BASE_TEXTSIZE, BASE_TEXTFONT, BASE_TEXTBACKGROUND, BASE_TEXTRELIEF,
                      BASE_TEXTJUSTIFY, BASE_ORDER, BASE_LABELRELIEF, BASE_TEXTFONTSTYLE})
        SetBaseEntry(w, entry, base_[entry]);
    w->SetJustification(static_cast<Fl_Align>(alignment & 255));
    w->SetLabelSize(fontSize);
    w->SetBackgroundColor(static_cast<Fl_Color>(background));
    w->SetLabelColor(static_cast<Fl_Color>(foreground));
    w->SetLabelFont(static_cast<Fl_Font>(font));
    w->SetFontStyle(static_cast<Fl_Labeltype>(fontStyle));
    w->SetLabelSize(fontSize);
    if (w->visible()) w->redraw();
    return 1;
}

// Answers 4 for an entry out of range and 3 once the text is stored, with or without a widget.
int LabeledWidgetBase::SetBaseEntry(Fl_LabeledWidget* w, int entry, const char* value) {
    if (entry < 0 || entry >= BASE_COUNT) return 4;
    base_[entry] = value;
    // Without a widget the text just waits in base_ until ConfigureBaseValues applies it.
    if (!w) return 3;
    const char* text = base_[entry];
    switch (entry) {
    case BASE_VALUE:
        w->value(text);
        break;
    case BASE_TEXTCOLOR:
        w->TextColor(GetColor(text));
        break;
    case BASE_TEXTSIZE:
        w->TextSize(static_cast<unsigned char>(IntegerValue(text) & 255));
        break;
    case BASE_TEXTFONT:
        w->TextFont(GetFont(text));
        break;
    case BASE_TEXTBACKGROUND:
        w->TextBackground(GetColor(text));
        break;
    case BASE_TEXTRELIEF:
        w->TextRelief(GetRelief(text));
        break;
    case BASE_ORIENTATION:
        w->SetOrientation(text);
        break;
    case BASE_SPACING:
        w->SetSpacing(text);
        break;
    case BASE_TEXTJUSTIFY:
        w->TextAlign(static_cast<unsigned char>(GetAlignment(text) & 255));
        break;
    case BASE_ORDER:
        w->SetOrder(text);
        break;
    case BASE_RATIO:
        w->SetRatio(text);
        break;
    case BASE_LABELRELIEF:
        w->LabelRelief(GetRelief(text));
        break;
    case BASE_TEXTFONTSTYLE:
        w->TextFontStyle(GetFontStyle(text));
        break;
    default:
        break;
    }
    return 3;
}

// Reads the live state of the widget when there is one, which may differ from the text that was
// set, and the stored text otherwise. An entry out of range gives null.
const char* LabeledWidgetBase::GetBaseEntry(Fl_LabeledWidget* w, int entry) {
    if (entry < 0 || entry >= BASE_COUNT) return nullptr;
    if (!w) return base_[entry];
    DynamicString& out = ResultBuffer();
    out.Clear();
    switch (entry) {
    case BASE_VALUE:
        out = w->value();
        return out;
    case BASE_TEXTCOLOR:
        return GetColorName(w->TextColor());
    case BASE_TEXTSIZE:
        return out.Set("%d", w->TextSize());
    case BASE_TEXTFONT:
        return GetFontName(w->TextFont());
    case BASE_TEXTBACKGROUND:
        return GetColorName(w->TextBackground());
    case BASE_TEXTRELIEF:
        return GetReliefName(w->TextRelief());
    case BASE_ORIENTATION:
        return GetPackTypeName(w->IsVertical() ? 0 : 1);
    case BASE_SPACING:
        return out.Set("%d", w->GetSpacing());
    case BASE_TEXTJUSTIFY:
        return GetAlignmentName(static_cast<Fl_Align>(w->TextAlign()));
    case BASE_ORDER:
        return w->GetOrder();
    case BASE_RATIO:
        // A fixed size reads back as "80" and a share as "0.25", and SetRatio takes either form
        // again.
        return out.Set("%g", w->GetRatio());
    case BASE_LABELRELIEF:
        return GetReliefName(w->LabelRelief());
    case BASE_TEXTFONTSTYLE:
        return GetFontStyleName(w->TextFontStyle());
    default:
        return base_[entry];
    }
}

int LabeledWidgetBase::InitializeBaseValue(Fl_LabeledWidget* w, const char* name, const char* value) {
    // The index of the matching row serves directly as the BASE_ entry.
    int entry = FindOptionEntry(name, _labeled_widget_options);
    if (entry < 0) return 4;
    return SetBaseEntry(w, entry, value);
}

const char* LabeledWidgetBase::GetCurrentBaseValue(Fl_LabeledWidget* w, const char* name) {
    int entry = FindOptionEntry(name, _labeled_widget_options);
    return entry < 0 ? nullptr : GetBaseEntry(w, entry);
}

int LabeledWidgetBase::SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) {
    // Tables are told apart by the address of their name list, not by its contents; any other
    // table goes to the base class.
    if (table.names != _labeled_widget_options) return WidgetBase::SetTableOption(table, entry, name, value);
    if (!value) return 0;
    return SetBaseEntry(Compound(), entry, value);
}

const char* LabeledWidgetBase::GetTableOption(const OptionTable& table, int entry, const char* name) {
    if (table.names != _labeled_widget_options) return WidgetBase::GetTableOption(table, entry, name);
    // Compound() may be null here, and then the stored text is the answer.
    return GetBaseEntry(Compound(), entry);
}

}  // namespace brennic
