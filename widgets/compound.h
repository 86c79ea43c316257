// The bases of the labelled widgets: one Tcl widget made of two FLTK parts,
// a label part that shows a caption and a value part (an input, a counter,
// a chooser, a list ...), side by side or one above the other.
//
//   Fl_CompoundWidget   divides its client area into a label rectangle and
//                       a value rectangle (orientation, order, spacing, and
//                       a ratio or a fixed size in pixels);
//   Fl_LabeledWidget    owns the label part, adopts one value part, keeps
//                       both in their rectangles and routes the label
//                       options to the label part, the text options to the
//                       value part;
//   LabeledWidgetBase   the widget object: the 13 base options that every
//                       labelled command shares, and how they are applied,
//                       set and read back;
//   LabeledKind<F>      a LabeledWidgetBase over the compound F with a table
//                       of the command's own options (rows as WidgetKind's).
//
// A labelled command, in short:
//
//   class Fl_LabeledFoo : public Fl_LabeledWidget {
//       void Create() override { Fl_LabeledWidget::Create(MakeValuePart<MyClass<Fl_Foo>>()); }
//   };
//   const KindOption<Fl_LabeledFoo> foo_options[] = {{"step", "1", apply, read}, {""}};
//   class LabeledFooWidget : public LabeledKind<Fl_LabeledFoo> {
//       LabeledFooWidget(...) : LabeledKind(..., foo_options) { width = 200; SetClass("LabeledFoo"); }
//       void Attach(Fl_LabeledFoo& w) override { w.SetCallback(WidgetCallback, this, FL_WHEN_RELEASE); }
//   };
#pragma once
#include <FL/Fl_Box.H>

#include <string>
#include <vector>

#include "core/bases.h"
#include "core/widget.h"
#include "widgets/widgetkind.h"

namespace brennic {

// An FLTK class whose drawing the compound may call directly.
template <class T> class MyClass : public T {
public:
    MyClass(int x, int y, int w, int h, const char* label = nullptr) : T(x, y, w, h, label) {}
    void draw() override { T::draw(); }
};

// ---- The compound --------------------------------------------------------------

class Fl_CompoundWidget : public GroupBase {
public:
    // The group gets no FLTK label: the label argument is not used.
    Fl_CompoundWidget(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);

    // Computes both rectangles (absolute coordinates) from the client area.
    virtual void ComputeLayout();
    // Moves the parts into their rectangles.
    virtual void Layout() = 0;
    // Builds the parts; the base computes the layout and makes the group
    // FLTK's current group.
    virtual void Create();

    void draw() override;
    void resize(int x, int y, int w, int h) override;
    void SetRelief(Fl_Boxtype box) override;

    // Layout parameters; every setter marks the layout changed.
    // Vertical for a "vertical,vert,v" name, else horizontal.
    void SetOrientation(const char* text);
    void SetSpacing(const char* text);
    int GetSpacing() const { return spacing_; }
    // The first of the comma-separated words: "label,l" puts the label part
    // first, "value,input,i,v" the value part; anything else the label.
    void SetOrder(const char* text);
    // "label,value" or "value,label".
    const char* GetOrder() const;
    // A number between -1 and 1 (0 reads as 0.5) is the share of the part
    // that its sign chooses (label part for >= 0); any other number is that
    // part's fixed size in pixels (truncated).
    void SetRatio(const char* text);
    void SetRatio(double ratio);
    double GetRatio() const;
    // The size of the chosen part out of n pixels.
    int scale(int n) const;
    int IsVertical() const { return vertical_; }
    void IsVertical(int flag) {
        vertical_ = flag ? 1 : 0;
        changed_ = 1;
    }
    int IsChanged() const { return changed_; }
    void IsChanged(int flag) { changed_ = flag; }

    // The rectangles: x, y, w, h.
    const int* LabelRect() const { return labelRect_; }
    const int* ValueRect() const { return valueRect_; }

private:
    double ratio_ = 0.5;
    int vertical_ = 0;
    int order_ = 0;
    int spacing_ = 2;
    int changed_ = 0;
    int fixed_ = 0;
    int labelRect_[4] = {0, 0, 0, 0};
    int valueRect_[4] = {0, 0, 0, 0};
};

// ---- The labelled compound ------------------------------------------------------

class Fl_LabeledWidget : public Fl_CompoundWidget {
public:
    // The label text is the label given, or the owner's path for none.
    Fl_LabeledWidget(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);

    // The subclass builds its value part (MakeValuePart) and hands it here:
    // the label part is made in the label rectangle with the label text,
    // the value part joins the group first (it is the group's first child,
    // the label part its second), and the group takes its own label colour
    // and colour into the label part.
    virtual void Create(Fl_Widget* valuePart);
    using Fl_CompoundWidget::Create;

    void Layout() override;
    int handle(int event) override;

    // The value: the base keeps a text; subclasses read and write their part.
    virtual void value(const char* text);
    virtual const char* value();

    // Text attributes of the value part. Without a part the getters answer
    // FLTK's defaults and the setters do nothing; the setters that answer
    // say whether they changed the part.
    virtual int TextColor(Fl_Color color);
    virtual Fl_Color TextColor();
    virtual void TextSize(unsigned char size);
    virtual unsigned char TextSize();
    virtual void TextFont(Fl_Font font);
    virtual Fl_Font TextFont();
    virtual void TextFontStyle(Fl_Labeltype type);
    virtual Fl_Labeltype TextFontStyle();
    virtual Fl_Boxtype TextRelief();
    virtual int TextRelief(Fl_Boxtype box);
    virtual int TextBackground(Fl_Color color);
    virtual Fl_Color TextBackground();
    virtual void TextAlign(unsigned char align);
    virtual unsigned char TextAlign();

    // The value part's callback. It runs only while the widget object
    // lives, so it may take the object as its data; `when` 0 keeps the
    // part's own conditions.
    virtual void SetCallback(Fl_Callback* callback, void* data, unsigned int when);

    // Label routing: to the label part (the text is kept without one).
    void SetLabelText(const char* text) override;
    void SetJustification(Fl_Align align) override;
    void SetLabelFont(Fl_Font font) override;
    void SetLabelColor(Fl_Color color) override;
    void SetLabelSize(int size) override;
    void SetBackgroundColor(Fl_Color color) override;
    void SetFontStyle(Fl_Labeltype type) override;
    // The tooltip goes to the value part.
    void SetToolTip(const char* text) override;

    Fl_Boxtype LabelRelief() const;
    void LabelRelief(Fl_Boxtype box);
    const char* LabelText() const { return labelText_; }

    Fl_Widget* GetLabelWidget() const { return labelPart_; }
    Fl_Widget* GetOtherWidget() const { return valuePart_; }
    // Replaces the value part; the old one, a child of the group, goes.
    void SetOtherWidget(Fl_Widget* part);

protected:
    // A part of class P in the value rectangle, in no group yet.
    template <class P> P* MakeValuePart() {
        ComputeLayout();
        Fl_Group* saved = Fl_Group::current();
        Fl_Group::current(nullptr);
        const int* r = ValueRect();
        P* part = new P(r[0], r[1], r[2], r[3]);
        Fl_Group::current(saved);
        return part;
    }
    // The stored value text of the base form.
    OptionString valueText_{""};

private:
    static void PartCallback(Fl_Widget* part, void* compound);

    OptionString labelText_;
    OptionString toolTipText_{""};
    MyClass<Fl_Box>* labelPart_ = nullptr;
    Fl_Widget* valuePart_ = nullptr;
    Fl_Callback* callback_ = nullptr;
    void* callbackData_ = nullptr;
};

// A labelled compound whose value part P draws a text of its own (its
// textcolor, textfont and textsize): the text options go to those. The
// subclass's Create calls CreatePart.
template <class P> class Fl_LabeledTextPart : public Fl_LabeledWidget {
public:
    using Fl_LabeledWidget::Fl_LabeledWidget;

    int TextColor(Fl_Color c) override {
        if (!part_ || part_->textcolor() == c) return 0;
        part_->textcolor(c);
        return 1;
    }
    Fl_Color TextColor() override { return part_ ? part_->textcolor() : FL_BLACK; }
    // A size of 0 gives lines of no height: the part gets at least 1.
    void TextSize(unsigned char s) override {
        if (part_) part_->textsize(s < 1 ? 1 : s);
    }
    unsigned char TextSize() override { return static_cast<unsigned char>(part_ ? part_->textsize() : 10); }
    void TextFont(Fl_Font f) override {
        if (part_) part_->textfont(f);
    }
    Fl_Font TextFont() override { return part_ ? part_->textfont() : FL_HELVETICA; }

protected:
    // Builds the part in the value rectangle and adopts it.
    void CreatePart() {
        part_ = MakeValuePart<P>();
        Fl_LabeledWidget::Create(part_);
    }
    P* part_ = nullptr;
};

// ---- The widget object ------------------------------------------------------------

// The names of the base options, in order.
extern const char* const _labeled_widget_options[];

class LabeledWidgetBase : public WidgetBase {
public:
    enum BaseEntry {
        BASE_VALUE, BASE_TEXTCOLOR, BASE_TEXTSIZE, BASE_TEXTFONT, BASE_TEXTBACKGROUND, BASE_TEXTRELIEF,
        BASE_ORIENTATION, BASE_SPACING, BASE_TEXTJUSTIFY, BASE_ORDER, BASE_RATIO, BASE_LABELRELIEF,
        BASE_TEXTFONTSTYLE, BASE_COUNT
    };

    // The base options with their defaults, a flat relief, label size 10,
    // the label left inside, and the base table after the standard one.
    LabeledWidgetBase(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, CommandProc proc);

    // Sets a base option's text printf-style; an index above 12 is reported
    // on the standard output and ignored.
    void BaseOption(unsigned int index, const char* format, ...) BRENNIC_PRINTF(3, 4);
    // A base option's text; "" (reported) above 12.
    const char* BaseOption(unsigned int index) const;

    // Applies every base option to a new compound and builds its parts; 1.
    int ConfigureBaseValues(Fl_LabeledWidget* w);
    // 4 for a name that is no base option; else the text is stored (and
    // applied to w when there is one) and the answer is 3.
    int InitializeBaseValue(Fl_LabeledWidget* w, const char* name, const char* value);
    // None for a name that is no base option; else its text, read back from
    // w when there is one.
    const char* GetCurrentBaseValue(Fl_LabeledWidget* w, const char* name);

    // The compound, none before Create.
    Fl_LabeledWidget* Compound() const;

    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override;
    const char* GetTableOption(const OptionTable& table, int entry, const char* name) override;

protected:
    int SetBaseEntry(Fl_LabeledWidget* w, int entry, const char* value);
    const char* GetBaseEntry(Fl_LabeledWidget* w, int entry);

private:
    OptionString base_[BASE_COUNT];
};

// A labelled command over its compound F, with its own option rows after
// the base options. Create: the options, the compound, the base options
// (which build the parts), the own rows in table order (CreateOwn), then
// Attach for what the command adds (its callback).
template <class F> class LabeledKind : public LabeledWidgetBase {
public:
    using Option = KindOption<F>;

    LabeledKind(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, CommandProc proc,
                const Option* rows)
        : LabeledWidgetBase(interp, registry, path, proc), rows_(rows), names_(NamesOf(rows)) {
        int count = 0;
        while (*rows[count].names) ++count;
        for (int i = 0; i < count; ++i) values_.emplace_back(rows[i].initial ? rows[i].initial : "");
        GetOptionList()->Add(new OptionTable(names_));
    }

    int Create(int argc, const char* argv[]) override {
        if (Configure(GetInterp(), argc, argv) != TCL_OK) return 0;
        new F(this, x, y, width, height, GetLabel());
        F* widget = Fltk();
        if (!widget || IsDestroyed()) return 0;
        ConfigureBaseValues(widget);
        CreateOwn(*widget);
        Attach(*widget);
        return GetWidget() != nullptr;
    }

    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override {
        if (table.names != names_) return LabeledWidgetBase::SetTableOption(table, entry, name, value);
        return SetOwnOption(entry, value);
    }
    const char* GetTableOption(const OptionTable& table, int entry, const char* name) override {
        if (table.names != names_) return LabeledWidgetBase::GetTableOption(table, entry, name);
        return GetOwnOption(entry);
    }
    int InitializeValue(const char* name, const char* value) override {
        if (!value) return 0;
        if (InitializeBaseValue(Fltk(), name, value) == 3) return 3;
        int entry = FindOptionEntry(name, names_);
        return entry < 0 ? 4 : SetOwnOption(entry, value);
    }
    const char* GetCurrentValue(const char* name) override {
        if (const char* base = GetCurrentBaseValue(Fltk(), name)) return base;
        int entry = FindOptionEntry(name, names_);
        return entry < 0 ? nullptr : GetOwnOption(entry);
    }

    F* Fltk() const { return dynamic_cast<F*>(GetWidget()); }
    const char* StoredText(int entry) const { return values_[static_cast<size_t>(entry)].c_str(); }

protected:
    // Applies every own row from its text, in table order.
    virtual void CreateOwn(F& widget) {
        for (size_t i = 0; i < values_.size(); ++i)
            if (rows_[i].apply) rows_[i].apply(widget, values_[i].c_str());
    }
    virtual void Attach(F& widget) { (void)widget; }

    int SetOwnOption(int entry, const char* value) {
        if (!value) return 0;
        if (entry < 0 || static_cast<size_t>(entry) >= values_.size()) return 4;
        values_[static_cast<size_t>(entry)] = value;
        F* widget = Fltk();
        if (widget && rows_[entry].apply) rows_[entry].apply(*widget, values_[static_cast<size_t>(entry)].c_str());
        return 3;
    }
    const char* GetOwnOption(int entry) {
        if (entry < 0 || static_cast<size_t>(entry) >= values_.size()) return nullptr;
        F* widget = Fltk();
        if (!widget || !rows_[entry].read) return values_[static_cast<size_t>(entry)].c_str();
        ResultBuffer().Clear();
        return rows_[entry].read(*widget, ResultBuffer());
    }

private:
    static KeywordTable NamesOf(const Option* rows) {
        return KindOptionNames(rows, [](const void* table, std::vector<const char*>& names) {
            for (const Option* row = static_cast<const Option*>(table); *row->names; ++row) names.push_back(row->names);
        });
    }

    const Option* rows_;
    KeywordTable names_;
    std::vector<std::string> values_;
};

}  // namespace brennic
