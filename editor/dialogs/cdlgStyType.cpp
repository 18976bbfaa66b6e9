// The type or class rule dialog.
#include "editor/dialogs/cdlgStyType.h"

#include "editor/dialogs/StyleDialogParts.h"
#include "editor/markup/StyleSheets.h"
#include "platform/ui/FontListBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wrenfold {

namespace {

// One list shared by the word and letter spacing boxes, so both offer the same values.
const QStringList kSpacings = {"4 pt", "6 pt", "8 pt", "4 em", "6 em", "4 px", "8 px"};

// The guidance of the Type page, line by line, blanks as they are.
const char* const kTypeGuidance[] = {
    "This is a mandatory field which must meet the following",
    "standards: ",
    "Types :  Selectors which begin with a letter and overide ",
    "             the appearance of built-in  HTML styles such ",
    "             as P (paragraph) or  B (Bold).",
    "Classes : Selectors which begin with a period are ",
    "             user defined names. (Must begin with a ",
    "             period)",
};

// A form owned by page whose fields, combo boxes included, widen to fill the page instead of
// keeping their preferred width.
QFormLayout* compactForm(QWidget* page) {
    auto* form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setVerticalSpacing(4);
    return form;
}

}  // namespace

TdlgStyType::TdlgStyType(QWidget* parent) : QDialog(parent) {
    setupStyleDialog(*this, "TdlgStyType", "Type or Class", 313, 260);
    // Each build function creates its page's boxes, so every member pointer is set once this call
    // returns.
    pcType = pagesAboveButtons(*this, "pcType",
                               {{"Type", buildTypePage()},
                                {"Font", buildFontPage()},
                                {"Color/Space", buildColorPage()},
                                {"Text", buildTextPage()}});

    // Choices are connected once the boxes stand empty, so only the user's choices count.
    connect(CBSelectFont, &wf::FontListBox::fontChanged, this, &TdlgStyType::CBSelectFontChange);
    connect(CBGenericFont, &QComboBox::currentIndexChanged, this,
            &TdlgStyType::CBGenericFontChange);
    // The colour boxes exist only once buildColorPage has run, so their click hooks come after the
    // pages.
    onClick(edtStyColor, [this] { edtStyColorClick(); });
    onClick(edtStyBackground, [this] { edtStyBackgroundClick(); });
}

QWidget* TdlgStyType::buildTypePage() {
    auto* page = new QWidget;
    edtTypeName = textBox(page, "edtTypeName");
    QStringList lines;
    // The guidance lines are joined with line breaks into one label, keeping the spaces that
    // indent the continuation lines.
    for (const char* line : kTypeGuidance) lines << QString::fromLatin1(line);
    auto* guidance = new QLabel(lines.join('\n'), page);
    guidance->setObjectName("lblTypeGuidance");
    // Plain text stops Qt from reading the guidance as rich text.
    guidance->setTextFormat(Qt::PlainText);
    QFont small = guidance->font();
    // The guidance is drawn at 80% of the label's size: a 10 pt font becomes 8 pt.
    small.setPointSizeF(small.pointSizeF() * 0.8);
    guidance->setFont(small);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(fieldLabel("Type or Class Name:", edtTypeName, page));
    layout->addWidget(edtTypeName);
    layout->addWidget(guidance);
    layout->addStretch();
    return page;
}

QWidget* TdlgStyType::buildFontPage() {
    auto* page = new QWidget;
    auto* group = new QGroupBox("Font Family", page);
    EditFontFamily = textBox(group, "EditFontFamily");
    EditFontFamily->setToolTip("Selected Font Families will appear here \nseparated by commas.");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(6, 2, 6, 4);
    groupLayout->addWidget(EditFontFamily);

    CBSelectFont = new wf::FontListBox(page);
    CBSelectFont->setObjectName("CBSelectFont");
    CBSelectFont->setToolTip("Select Font Families by\ndouble clicking.");
    fitNarrow(CBSelectFont);
    CBGenericFont = new QComboBox(page);
    CBGenericFont->setObjectName("CBGenericFont");
    CBGenericFont->setToolTip("Select Generic Fonts\nif desired.");
    CBGenericFont->addItems({"serif", "sans-serif", "cursive", "fantasy", "monospace"});
    fitNarrow(CBGenericFont);
    // Adding items to an empty combo box selects the first one. Clearing it back to -1 means the
    // first real choice, even serif, changes the index and raises the signal.
    CBGenericFont->setCurrentIndex(-1);
    CBFontStyle = suggestionBox(page, "CBFontStyle", {"normal", "oblique", "italic"});
    CBFontWeight = suggestionBox(page, "CBFontWeight",
                                 {"normal", "bold", "bolder", "lighter", "100", "200", "300", "400",
                                  "500", "600", "700", "800", "900"});
    CBFontSize = suggestionBox(
        page, "CBFontSize",
        {"12pt", "12px", "xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large"});
    cbLineHeight =
        suggestionBox(page, "cbLineHeight",
                      {"2", "3", "120%", "150%", "12 pt", "14 pt", "16 pt", "24 pt", "36 pt"});

    // Two columns: where the names come from on the left, the other font boxes on the right.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->addWidget(fieldLabel("Select Font:", CBSelectFont, page), 0, 0);
    grid->addWidget(CBSelectFont, 1, 0);
    grid->addWidget(fieldLabel("Generic Font:", CBGenericFont, page), 2, 0);
    grid->addWidget(CBGenericFont, 3, 0);
    auto* right = new QFormLayout;
    right->setVerticalSpacing(3);
    right->setHorizontalSpacing(4);
    right->addRow("Font-Style:", CBFontStyle);
    right->addRow("Font-weight:", CBFontWeight);
    right->addRow("Font-Size:", CBFontSize);
    right->addRow("Line Height:", cbLineHeight);
    // The right-hand form spans rows 0 to 4 of column 1, beside both left-hand boxes and their
    // labels.
    grid->addLayout(right, 0, 1, 5, 1);
    // Spare width is split three to four: of 70 extra pixels the left column gets 30 and the right
    // 40.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 4);
    // Row 4 is empty on the left and takes the spare height, keeping the left boxes at the top.
    grid->setRowStretch(4, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(group);
    layout->addLayout(grid);
    return page;
}

QWidget* TdlgStyType::buildColorPage() {
    auto* page = new QWidget;
    edtStyColor = textBox(page, "edtStyColor");
    edtSample = textBox(page, "edtSample");
    // The sample only shows the chosen colours: it can be neither edited nor reached with Tab.
    edtSample->setReadOnly(true);
    edtSample->setFocusPolicy(Qt::NoFocus);
    edtSample->setText("Example");
    // White on grey, so the white sample text can be read before any colour is picked.
    QPalette sample = edtSample->palette();
    sample.setColor(QPalette::Text, Qt::white);
    sample.setColor(QPalette::Base, Qt::gray);
    edtSample->setPalette(sample);
    edtStyBackground = textBox(page, "edtStyBackground");
    // Both spacing boxes offer the same kSpacings values.
    cbStyWordSpacing = suggestionBox(page, "cbStyWordSpacing", kSpacings);
    cbStyLetterSpacing = suggestionBox(page, "cbStyLetterSpacing", kSpacings);
    cbStyIndent = suggestionBox(page, "cbStyIndent", {".5 in", "1 in", "10%", "20%"});
    cbStyWhite = suggestionBox(page, "cbStyWhite", {"pre", "nowrap", "normal"});

    auto* left = new QFormLayout;
    left->setVerticalSpacing(4);
    left->addRow("Color:", edtStyColor);
    left->addRow("Sample:", edtSample);
    left->addRow("Background:", edtStyBackground);
    QVBoxLayout* right = labelledColumn(page, {{"Word Spacing:", cbStyWordSpacing},
                                               {"Letter Spacing:", cbStyLetterSpacing},
                                               {"Text Indent:", cbStyIndent},
                                               {"White Space", cbStyWhite}});
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    // The colour boxes take the wider half: they show #RRGGBB values.
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);
    return page;
}

QWidget* TdlgStyType::buildTextPage() {
    auto* page = new QWidget;
    cbStyTextAlign =
        suggestionBox(page, "cbStyTextAlign", {"left", "right", "center", "justify", ""});
    cbStyDecoration = suggestionBox(page, "cbStyDecoration",
                                    {"none", "underline", "overline", "line-through", "blink"});
    cbStyCase = suggestionBox(page, "cbStyCase", {"capitalize", "uppercase", "lowercase", "none"});
    cbStyVariant = suggestionBox(page, "cbStyVariant", {"small-caps", "none"});
    QFormLayout* form = compactForm(page);
    form->addRow("Text Align:", cbStyTextAlign);
    form->addRow("Text Decoration:", cbStyDecoration);
    form->addRow("Text Case:", cbStyCase);
    form->addRow("Font Variant:", cbStyVariant);
    return page;
}

// Runs on every show, so a dialog that is opened again also puts the focus back in the selector
// box.
void TdlgStyType::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormActivate: the dialog opens ready for the selector.
    edtTypeName->setFocus();
}

// The box's text and the new name are passed to addFontFamily as UTF-8 strings, and its result
// replaces the whole box text. How a name is merged or repeated is up to addFontFamily.
void TdlgStyType::addFamily(const QString& name) {
    EditFontFamily->setText(QString::fromStdString(
        addFontFamily(EditFontFamily->text().toStdString(), name.toStdString())));
}

void TdlgStyType::CBSelectFontChange() {
    // An empty font name, such as a change that leaves no font chosen, adds nothing.
    if (!CBSelectFont->fontName().isEmpty()) addFamily(CBSelectFont->fontName());
}

void TdlgStyType::CBGenericFontChange() {
    // Index -1 means no generic font is chosen, as at start, and adds nothing.
    if (CBGenericFont->currentIndex() >= 0) addFamily(CBGenericFont->currentText());
}

void TdlgStyType::edtStyColorClick() {
    // Besides filling the colour box, the chosen colour becomes the sample's text colour, so the
    // sample shows it.
    pickColor(*edtStyColor, [this](const QColor& c) { setTextColor(*edtSample, c); });
}

void TdlgStyType::edtStyBackgroundClick() {
    // The background colour goes to the sample's base colour, behind its text.
    pickColor(*edtStyBackground, [this](const QColor& c) { setBaseColor(*edtSample, c); });
}

}  // namespace wrenfold
