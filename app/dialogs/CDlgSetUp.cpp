/*
 * Builds the woodblock layout dialog over a LayoutDialogModel. Each control is bound to a field of
 * the model's working style, and each user action goes through the model (Set, Edited, or a font
 * or list editor) and then calls Refresh. Refresh pushes the working values back into every
 * control and applies the model's control state. Length and count edits come from the FieldBinder,
 * which writes typed values straight into the working fields and then calls the edited hook.
 * Checks, combos and colour picks are kept in maps so Refresh can find their fields. 應用 and 確定
 * first let the binder name any refused text, then ask the model to apply or confirm.
 */
#include "app/dialogs/CDlgSetUp.h"
#include "platform/Chooser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/dialogs/CDlgMark.h"
#include "app/dialogs/CDlgSelGround.h"
#include "app/dialogs/ColorSwatch.h"
#include "app/dialogs/GroundControls.h"
#include "app/dialogs/DialogServices.h"
#include "app/dialogs/DialogParts.h"
#include "app/dialogs/FieldBinder.h"
#include "foundation/Picture.h"
#include "foundation/io/DataFolders.h"

using namespace Qt::StringLiterals;

namespace {

QPushButton* Button(QWidget* parent, const QString& caption, const QString& name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}


}  // namespace

CDlgSetUp::CDlgSetUp(TStyle& style, bool bookOpen, const TDisplayMode& display, QWidget* parent)
    : QDialog(parent), model_(style, bookOpen, display), binder_(new FieldBinder(this))
{
    setWindowTitle(u"仿刻本版式參數"_s);
    // By the time this runs, the binder has already stored the typed value in the working field.
    // The hook lets the model derive the values that depend on that field (head width, pitches,
    // font sizes) and then shows them. An edit with no entry in editFields_ only refreshes.
    binder_->SetOnEdited([this](QLineEdit* edit) {
        const auto bound = editFields_.find(edit);
        if (bound != editFields_.end())
            model_.Edited(bound->second);
        Refresh();
    });
    // Lets the model's range message quote the text the user typed, not the rounded value stored
    // from it.
    model_.SetTypedAs([this](int32_t value, bool length) { return binder_->TypedAs(value, length); });

    // The frame, background and punctuation groups stack in a left column spanning two rows. The
    // text box sits above the head box in the middle column, and the centre and list groups are on
    // the right.
    auto* grid = new QGridLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(BuildFrameGroup());
    left->addWidget(BuildBackgroundGroup());
    left->addWidget(BuildPunctuationGroup());
    left->addStretch();
    grid->addLayout(left, 0, 0, 2, 1);
    grid->addWidget(BuildBoxGroup(false), 0, 1);
    grid->addWidget(BuildBoxGroup(true), 1, 1);
    grid->addWidget(BuildCentreGroup(), 0, 2);
    grid->addWidget(BuildListsGroup(), 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = Button(this, u"確定"_s, u"ok"_s);
    ok->setDefault(true);
    QPushButton* cancel = Button(this, u"取消"_s, u"cancel"_s);
    apply_ = Button(this, u"應用"_s, u"apply"_s);
    connect(ok, &QPushButton::clicked, this, &CDlgSetUp::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgSetUp::reject);
    // When a refused text was reported, nothing is applied. Refresh runs either way, so the 應用
    // button's enabled state follows the model's changed flag.
    connect(apply_, &QPushButton::clicked, this, [this] {
        if (!RefusedTextTold())
            model_.Apply();
        Refresh();
    });
    for (QPushButton* b : {ok, cancel, apply_})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Runs after every group is built because AddListRow fills listCombos_. Refresh does not touch
    // the list combos, so they must be filled here.
    FillListCombos();
    Refresh();
}

QLineEdit* CDlgSetUp::Edit(QWidget* parent, const QString& name, LayoutField field, int32_t* value, bool count)
{
    // Counts get a minimum of 1, so the binder refuses zero or negative line and character counts.
    // Lengths accept any number that parses.
    QLineEdit* edit = count ? binder_->Count(parent, name, value, 1) : binder_->Hundredths(parent, name, value);
    edit->setMinimumWidth(60);
    // Recorded so the edited hook can tell the model which field the edit changed.
    editFields_[edit] = field;
    return edit;
}

// Every row here is a length edit parented to the grid's widget. For example, starting at row 0
// with three rows returns 3, the row BuildFrameGroup then uses for the colour.
int CDlgSetUp::AddEditRows(QGridLayout* grid, int row, std::initializer_list<EditRow> rows)
{
    for (const EditRow& r : rows)
        AddLabelled(grid, row++, 0, QString::fromUtf16(r.caption),
                    Edit(grid->parentWidget(), QString::fromUtf16(r.name), r.field, r.value));
    return row;
}

QCheckBox* CDlgSetUp::Check(QWidget* parent, const QString& caption, const QString& name, LayoutField field)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    checkFields_[check] = field;
    // Writes 1 or 0 through model_.Set, which for a bool field also runs Edited. Refresh later
    // re-checks the box from model_.Flag with signals blocked.
    connect(check, &QCheckBox::clicked, this, [this, field](bool on) {
        model_.Set(field, on ? 1 : 0);
        Refresh();
    });
    return check;
}

QPushButton* CDlgSetUp::ColorPick(QWidget* parent, const QString& name, ColorSwatch* swatch, LayoutField field,
                                  ColorRef* color)
{
    QPushButton* pick = Button(parent, u"選擇"_s, name);
    swatch->SetPick(pick);
    // Lets Refresh repaint the swatch from the working colour after any change.
    swatches_[swatch] = color;
    connect(pick, &QPushButton::clicked, this, [this, field, color] {
        // The chooser starts from the current working colour. When it does not return true, the
        // colour stays as it was, but Refresh still runs.
        ColorRef chosen = *color;
        if (CurrentChooser().Colour(chosen))
            model_.Set(field, int32_t(chosen));
        Refresh();
    });
    return pick;
}

QGroupBox* CDlgSetUp::BuildFrameGroup()
{
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    TStyle& w = model_.Work();
    // Border widths and the inner/outer gap occupy rows 0 to 2, and the frame colour goes on the
    // row returned.
    int row = AddEditRows(grid, 0, {
        {u"外框綫粗", u"frame.outBorder", LayoutField::OutBorder, &w.OUT_BORDER},
        {u"内框綫粗", u"frame.inBorder", LayoutField::InBorder, &w.IN_BORDER},
        {u"内外框留白", u"frame.space", LayoutField::Space, &w.SPACE},
    });
    auto* swatch = new ColorSwatch(group, u"frame.color"_s);
    grid->addWidget(new QLabel(u"框色"_s), row, 0);
    grid->addWidget(swatch, row, 1);
    grid->addWidget(ColorPick(group, u"frame.colorPick"_s, swatch, LayoutField::BorderColor, &w.BORDER_COLOR), row, 2);
    return group;
}

QGroupBox* CDlgSetUp::BuildBackgroundGroup()
{
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    auto* swatch = new ColorSwatch(group, u"ground.backColor"_s);
    QPushButton* colorPick =
        ColorPick(group, u"ground.colorPick"_s, swatch, LayoutField::BackColor, &model_.Work().BACK_COLOR);
    QPushButton* texturePick = Button(group, u"選擇"_s, u"ground.texturePick"_s);
    connect(texturePick, &QPushButton::clicked, this, [this] {
        // The picker gets the model's texture list. The chosen index is range-checked again by
        // Set(Texture), which ignores an index outside the list.
        CDlgSelGround choose(&model_.Ground().textures, this);
        if (Dialogs().RunModal(choose))
            model_.Set(LayoutField::Texture, choose.SelectedIndex());
        Refresh();
    });
    // GroundControls reports a choice as an id, and Set(UseTexture) stores it as a flag: any
    // nonzero id selects the texture.
    ground_ = std::make_unique<GroundControls>(group, *grid, swatch, colorPick, texturePick, [this](int id) {
        model_.Set(LayoutField::UseTexture, id);
        Refresh();
    });
    // The stamp check spans all three columns of row 2, below the rows GroundControls placed.
    grid->addWidget(Check(group, u"顯示印章"_s, u"ground.stamp"_s, LayoutField::ShowStamp), 2, 0, 1, 3);
    return group;
}

QGroupBox* CDlgSetUp::BuildBoxGroup(bool head)
{
    // One builder serves both boxes: each row carries the field for the text box and the one for
    // the head box, and head picks which is used.
    const QString prefix = head ? u"headBox."_s : u"textBox."_s;
    auto* group = new QGroupBox(head ? u"頁眉框"_s : u"文本框"_s, this);
    auto* grid = new QGridLayout(group);
    TBoxSize& size = head ? model_.Work().HEAD_BOX.size : model_.Work().TEXT_BOX.size;
    using F = LayoutField;
    const struct {
        const char16_t* caption;
        const char16_t* name;
        F text, headField;
        int32_t* value;
        bool count;
        bool locked;  // by an open book (text box only)
    } rows[] = {
        {u"頁內框寬", u"width", F::TextWidth, F::TextWidth, &size.BOX_WIDTH, false, true},
        {u"頁內框高", u"height", F::TextHeight, F::HeadHeight, &size.BOX_HEIGHT, false, true},
        {u"頂部空白", u"top", F::TextTop, F::HeadTop, &size.TOP_SPACE, false, false},
        {u"底部空白", u"bottom", F::TextBottom, F::HeadBottom, &size.BOTTOM_SPACE, false, false},
        {u"每頁行數", u"lines", F::TextLines, F::HeadLines, &size.LINES, true, true},
        {u"每行大字", u"perLine", F::TextPerLine, F::HeadPerLine, &size.TEXT_PER_LINE, true, true},
        {u"每行小字", u"zhuPerLine", F::ZhuPerLine, F::HeadZhuPerLine, &size.ZHU_PER_LINE, true, true},
    };
    int row = 0;
    for (const auto& r : rows) {
        QLineEdit* edit = Edit(group, prefix + QString::fromUtf16(r.name), head ? r.headField : r.text, r.value, r.count);
        // The head box width is still bound to the head's BOX_WIDTH, which Edited(TextWidth)
        // copies from the text box, so it is shown but cannot be typed.
        if (head && r.value == &size.BOX_WIDTH)
            edit->setReadOnly(true);  // follows the text box
        // The locked text-box rows go into textBoxGrid_, which Refresh disables while a book is
        // open. Top and bottom space stay editable.
        if (!head && r.locked)
            textBoxGrid_.push_back(edit);
        AddLabelled(grid, row++, 0, QString::fromUtf16(r.caption), edit);
    }
    const struct {
        const char16_t* caption;
        const char16_t* name;
        int32_t* value;
    } derived[] = {
        {u"行寬", u"pitch", &size.pitch},
        {u"大字間距", u"textPitch", &size.textCharSize},
        {u"小字間距", u"notePitch", &size.noteCharSize},
    };
    // These are read-only edits on the pitches that DeriveBoxSize fills in. In the text box, the
    // character pitches are greyed with the locked rows while a book is open; the line pitch is
    // not.
    for (const auto& d : derived) {
        QLineEdit* edit = binder_->DerivedLength(group, prefix + QString::fromUtf16(d.name), d.value);
        if (!head && d.value != &size.pitch)
            textBoxGrid_.push_back(edit);
        AddLabelled(grid, row++, 0, QString::fromUtf16(d.caption), edit);
    }
    auto* fonts = new QHBoxLayout;
    // There are two buttons per box, for the main text font and the note font. Each opens the
    // model's font editor on the working copy.
    for (const bool note : {false, true}) {
        QPushButton* font = Button(group, note ? u"注文字體"_s : u"正文字體"_s, prefix + (note ? u"noteFont"_s : u"textFont"_s));
        connect(font, &QPushButton::clicked, this, [this, head, note] {
            model_.EditBoxFont(head, note);
            Refresh();
        });
        fonts->addWidget(font);
    }
    grid->addLayout(fonts, row++, 0, 1, 2);
    // The text box's check is bound to TextDoubleLineZhu. The head box's check is a plain,
    // disabled checkbox that Refresh never updates.
    QCheckBox* doubleLine = head ? new QCheckBox(u"小字雙行"_s, group)
                                 : Check(group, u"小字雙行"_s, prefix + u"doubleLineZhu"_s, LayoutField::TextDoubleLineZhu);
    if (head) {
        // Bound to nothing: it shows the head box's value, which is kept as it is.
        doubleLine->setObjectName(prefix + u"doubleLineZhu"_s);
        doubleLine->setChecked(model_.Work().HEAD_BOX.DOUBLE_LINE_ZHU);
        doubleLine->setEnabled(false);
    } else {
        textBoxGrid_.push_back(doubleLine);
    }
    grid->addWidget(doubleLine, row, 0, 1, 2);
    return group;
}

QGroupBox* CDlgSetUp::BuildCentreGroup()
{
    auto* group = new QGroupBox(u"版心"_s, this);
    auto* grid = new QGridLayout(group);
    TStyle& w = model_.Work();
    AddLabelled(grid, 0, 0, u"寬度"_s, Edit(group, u"centre.width"_s, LayoutField::MidWidth, &w.MID_WIDTH));
    const QStringList fish = {u"顺向"_s, u"逆向"_s, u" 无"_s};
    const struct {
        const char16_t* caption;
        const char16_t* name;
        LayoutField field;
    } fishes[] = {{u"上魚尾", u"centre.upFish", LayoutField::UpFish}, {u"下魚尾", u"centre.downFish", LayoutField::DownFish}};
    int row = 1;
    for (const auto& f : fishes) {
        // Each fish combo's index is written straight into UP_FISH_TYPE or DOWN_FISH_TYPE through
        // Set. Refresh shows it again from model_.Field.
        QComboBox* combo = NewChoiceCombo(group, QString::fromUtf16(f.name), fish);
        comboFields_[combo] = f.field;
        const LayoutField field = f.field;
        // activated fires only on a user choice. Refresh also blocks signals, so setting the index
        // there does not loop back into Set.
        connect(combo, &QComboBox::activated, this, [this, field](int index) {
            model_.Set(field, index);
            Refresh();
        });
        AddLabelled(grid, row++, 0, QString::fromUtf16(f.caption), combo);
    }
    row = AddEditRows(grid, row, {
        {u"上部高度", u"centre.upHeight", LayoutField::MidUpHeight, &w.MID_UP_HEIGHT},
        {u"中部高度", u"centre.midHeight", LayoutField::MidMidHeight, &w.MID_MID_HEIGHT},
        {u"中縫黑綫", u"centre.line", LayoutField::MidLine, &w.MID_LINE},
    });
    // The check goes on the row after the three length edits and spans both columns.
    grid->addWidget(Check(group, u"下部文字"_s, u"centre.showDown"_s, LayoutField::ShowMidDown), row++, 0, 1, 2);
    const char16_t* parts[] = {u"上部文字", u"中部文字", u"下部文字"};
    // Each of the three centre parts gets a text-font and a note-font button, named
    // "centre.font0.text" through "centre.font2.note". The part index 0 to 2 selects the font pair
    // in EditCentreFont.
    for (int part = 0; part < 3; ++part) {
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(QString::fromUtf16(parts[part])));
        for (const bool note : {false, true}) {
            QPushButton* font = Button(group, note ? u"小字字體"_s : u"大字字體"_s,
                                       u"centre.font%1.%2"_s.arg(part).arg(note ? u"note"_s : u"text"_s));
            connect(font, &QPushButton::clicked, this, [this, part, note] {
                model_.EditCentreFont(part, note);
                Refresh();
            });
            line->addWidget(font);
        }
        grid->addLayout(line, row++, 0, 1, 2);
    }
    return group;
}

void CDlgSetUp::AddListRow(QGridLayout* grid, int row, const QString& caption, const QString& name, LayoutList list)
{
    QWidget* parent = grid->parentWidget();
    // The combo starts empty; FillListCombos puts the list's labels in it.
    auto* combo = NewChoiceCombo(parent, u"lists."_s + name, {});
    combo->setMinimumWidth(90);
    listCombos_[list] = combo;
    QPushButton* set = Button(parent, u"設置"_s, u"lists."_s + name + u".set"_s);
    connect(set, &QPushButton::clicked, this, [this, list, combo] {
        // An index of −1 means the combo has no entry (an empty list), so there is nothing to
        // edit.
        if (combo->currentIndex() < 0)
            return;
        model_.EditListEntry(list, combo->currentIndex());
        Refresh();
    });
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(combo, row, 1);
    grid->addWidget(set, row, 2);
    // Only the two attached-font lists can grow from the dialog. Their "+" button asks for a code
    // through AddCode.
    if (list == LayoutList::AttachText || list == LayoutList::AttachZhu) {
        QPushButton* add = Button(parent, u"+"_s, u"lists."_s + name + u".add"_s);
        add->setMaximumWidth(30);
        const bool zhu = list == LayoutList::AttachZhu;
        connect(add, &QPushButton::clicked, this, [this, zhu] { AddCode(zhu); });
        grid->addWidget(add, row, 3);
    }
}

QGroupBox* CDlgSetUp::BuildListsGroup()
{
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    AddListRow(grid, 0, u"正文附屬字體"_s, u"attachText"_s, LayoutList::AttachText);
    AddListRow(grid, 1, u"注文附屬字體"_s, u"attachZhu"_s, LayoutList::AttachZhu);
    AddListRow(grid, 2, u"特殊格式參數"_s, u"technique"_s, LayoutList::Technique);
    AddListRow(grid, 3, u"帶圈文字參數"_s, u"circle"_s, LayoutList::Circle);
    AddListRow(grid, 4, u"圈點參數"_s, u"quanDian"_s, LayoutList::QuanDian);
    AddListRow(grid, 5, u"側批參數"_s, u"cePi"_s, LayoutList::CePi);
    return group;
}

QGroupBox* CDlgSetUp::BuildPunctuationGroup()
{
    auto* group = new QGroupBox(u"標點"_s, this);
    auto* grid = new QGridLayout(group);
    // The combo index is stored as the punctuation type. Set refuses an index beyond the last
    // type.
    QComboBox* mode = NewChoiceCombo(group, u"punct.mode"_s,
                            {u"無標點"_s, u"句讀"_s, u"句點"_s, u"標點(全高)"_s, u"標點(部分半高)"_s});
    comboFields_[mode] = LayoutField::PunctuationMode;
    connect(mode, &QComboBox::activated, this, [this](int index) {
        model_.Set(LayoutField::PunctuationMode, index);
        Refresh();
    });
    QCheckBox* useText = Check(group, u"正文色"_s, u"punct.useTextColor"_s, LayoutField::PunctuationUseTextColor);
    auto* swatch = new ColorSwatch(group, u"punct.color"_s);
    punctuationPick_ = ColorPick(group, u"punct.colorPick"_s, swatch, LayoutField::PunctuationColor,
                                 &model_.Work().BIAO_DIAN.BIAO_DIAN_COLOR);
    QCheckBox* bold = Check(group, u"粗體"_s, u"punct.bold"_s, LayoutField::PunctuationBold);
    // These controls are hidden together unless the mode is one the model treats as coloured. The
    // colour pick is also disabled while the text colour is used.
    punctuationExtras_ = {useText, swatch, punctuationPick_, bold};
    grid->addWidget(mode, 0, 0, 1, 3);
    grid->addWidget(useText, 1, 0);
    grid->addWidget(swatch, 1, 1);
    grid->addWidget(punctuationPick_, 1, 2);
    grid->addWidget(bold, 2, 0);
    return group;
}

void CDlgSetUp::AddCode(bool zhu)
{
    CDlgMark mark(this);
    // A cancelled code dialog adds nothing and does not refresh.
    if (!Dialogs().RunModal(mark))
        return;
    // The model refuses an empty code, a code containing a comma, and a code already in the list.
    // Only a real addition refills the combos, and the refill resets every list combo to its first
    // entry.
    if (model_.AddAttachedFont(zhu, mark.Code()))
        FillListCombos();
    Refresh();
}

void CDlgSetUp::FillListCombos()
{
    for (const auto& [list, combo] : listCombos_) {
        const QStringList labels = model_.ListLabels(list);
        // A list with no labels is skipped, so its combo keeps whatever it showed before (nothing
        // at start).
        if (labels.isEmpty())
            continue;
        const QSignalBlocker block(combo);
        combo->clear();
        combo->addItems(labels);
        combo->setCurrentIndex(0);
    }
}

CDlgSetUp::~CDlgSetUp() = default;

void CDlgSetUp::Refresh()
{
    // Lengths and counts are pushed first. The binder skips the edit currently being typed in, so
    // the caret is not disturbed.
    binder_->Push();
    for (const auto& [check, field] : checkFields_) {
        const QSignalBlocker block(check);
        // Every check in checkFields_ is bound to a bool field the model's flag table knows, so
        // Flag gives a pointer here.
        check->setChecked(*model_.Flag(field));
    }
    for (const auto& [combo, field] : comboFields_) {
        const QSignalBlocker block(combo);
        const int32_t* value = model_.Field(field);
        // PunctuationMode has no int field in the model, so Field gives null and the combo shows
        // BIAODIAN_TYPE. The fish combos show their stored index.
        combo->setCurrentIndex(value ? *value : int(model_.Work().BIAO_DIAN.BIAODIAN_TYPE));
    }
    for (const auto& [swatch, color] : swatches_)
        swatch->SetColor(*color);

    // The control state is read after all values are shown, so enabling and hiding reflect the
    // latest working style and changed flag.
    const TLayoutControlState state = model_.Controls();
    for (QWidget* control : textBoxGrid_)
        control->setEnabled(state.textBoxGridEnabled);
    ground_->Show(model_.Ground(), state);
    for (QWidget* control : punctuationExtras_)
        control->setHidden(!state.punctuationExtrasShown);
    punctuationPick_->setEnabled(state.punctuationColorPickEnabled);
    apply_->setEnabled(state.applyEnabled);
}

bool CDlgSetUp::RefusedTextTold()
{
    // The range check runs with every refused field forced out of range. True means a fault was
    // found and told to the user, so the caller must not apply or close.
    return binder_->CheckRefused([this] { return !model_.WorkInRange(true); });
}

void CDlgSetUp::accept()
{
    // The dialog stays open when a refused text was told or when Confirm found the changed working
    // style out of range. An unchanged style closes at once.
    if (!RefusedTextTold() && model_.Confirm())
        QDialog::accept();
}

TLayoutDialogResult RunLayoutDialog(TStyle& style, bool bookOpen, const TDisplayMode& display,
                                    std::function<void()> refresh)
{
    // The dialog has no parent. The model's flags are read after the modal run, while the dialog
    // still exists.
    CDlgSetUp dialog(style, bookOpen, display);
    dialog.SetRefresh(std::move(refresh));
    TLayoutDialogResult result;
    result.accepted = Dialogs().RunModal(dialog);
    result.changed = dialog.Model().Changed();
    result.applied = dialog.Model().AppliedOnce();
    return result;
}
