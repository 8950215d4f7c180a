// The measurement form through its real widgets: start-up texts, Compute,
// the normalising write-back and every kind of rejected entry.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QString>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "calc/bridge_solver.h"
#include "calc/impedance.h"
#include "tests/form/form_fixture.h"
#include "tests/support/modal.h"
#include "tests/support/result_fields.h"

using quil::test::ExpectModal;
using quil::test::ExpectNoModal;
using ::testing::HasSubstr;

namespace {

struct FieldText {
    unsigned id;
    const char* text;
};

constexpr FieldText kStartUpEdits[] = {
    {IDC_R1, "300"},    {IDC_X1, "400"},      {IDC_R2, "300"},    {IDC_X2, "400"},
    {IDC_R3, "30"},     {IDC_X3, "40"},       {IDC_OFFSET1, "0"}, {IDC_OFFSET2, "0"},
    {IDC_OFFSET3, "0"}, {IDC_FREQUENCY, "1"},
};

// The results of the start-up readings, as the solver renders them.
constexpr FieldText kStartUpResults[] = {
    {IDC_X1C, "400.00"},         {IDC_X2C, "400.00"},        {IDC_X3C, " 40.00"},
    {IDC_ZAB_REAL, "-75.00"},    {IDC_ZAB_IMAG, "-100.00"},  {IDC_ZAB_MAG, "125.00"},
    {IDC_ZAB_ANGLE, "-126.87"},  {IDC_ZBC_REAL, " 60.00"},   {IDC_ZBC_IMAG, " 80.00"},
    {IDC_ZBC_MAG, "100.00"},     {IDC_ZBC_ANGLE, " 53.13"},  {IDC_ZAC_REAL, " 60.00"},
    {IDC_ZAC_IMAG, " 80.00"},    {IDC_ZAC_MAG, "100.00"},    {IDC_ZAC_ANGLE, " 53.13"},
    {IDC_ZNET_REAL, "-200.00"},  {IDC_ZNET_IMAG, "-266.67"}, {IDC_ZNET_MAG, "333.33"},
    {IDC_ZNET_ANGLE, "-126.87"},
};

// The numbers a prompt names, as written in it ("0.4", "60", "-5").
std::set<std::string> NumbersIn(const std::string& text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::set<std::string> found;
    for (size_t i = 0; i < text.size();) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        const size_t start = i > 0 && text[i - 1] == '-' ? i - 1 : i;
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1])) {
            for (++i; i < text.size() && isDigit(text[i]);) ++i;
        }
        found.insert(text.substr(start, i - start));
    }
    return found;
}

void ExpectNamesBounds(const std::string& prompt, const std::string& low, const std::string& high) {
    const std::set<std::string> numbers = NumbersIn(prompt);
    EXPECT_TRUE(numbers.contains(low)) << prompt;
    EXPECT_TRUE(numbers.contains(high)) << prompt;
}

class QuilViewTest : public FormFixture {
protected:
    void ExpectTexts(std::span<const FieldText> expected) {
        for (const FieldText& field : expected) {
            EXPECT_EQ(TextOf(field.id), field.text) << "control " << field.id;
        }
    }

    // Every result field shows the solver's text for these readings.
    void ExpectResultsOf(const quil::BridgeReadings& readings) {
        const quil::LoadSolution s = quil::SolveThreeTerminalLoad(readings);
        for (const auto& [id, text] : quil::test::ResultFieldTexts(s)) {
            EXPECT_EQ(TextOf(id).toStdString(), text) << "control " << id;
        }
    }
};

TEST_F(QuilViewTest, StartsWithTheInitialReadingsAndNoResults) {
    ExpectTexts(kStartUpEdits);
    for (const FieldText& field : kStartUpResults) {
        EXPECT_EQ(TextOf(field.id), "") << "control " << field.id;
    }
}

TEST_F(QuilViewTest, ComputeOnTheStartUpReadingsShowsTheWorkedExample) {
    ExpectNoModal([&] { ClickCompute(); });
    ExpectTexts(kStartUpResults);
    ExpectTexts(kStartUpEdits);
}

// Readings in range whose results are wider than their fields (1000 ohms,
// dial 5000, 0.4 MHz): a cut text shows that it is cut, unlike the same
// field drawn as a plain line edit, as it is while it has the focus for
// selecting; the whole text is its tool tip, its text for Copy and what a
// screen reader reads. A text that fits draws as it always did.
TEST_F(QuilViewTest, AResultWiderThanItsFieldShowsThatItIsCut) {
    quil::BridgeReadings readings{1000, 5000, 1000, 5000, 1000, 5000, 0, 0, 0, 0.4};
    for (const auto& [id, text] : {std::pair{IDC_R1, "1000"},
                                   {IDC_X1, "5000"},
                                   {IDC_R2, "1000"},
                                   {IDC_X2, "5000"},
                                   {IDC_R3, "1000"},
                                   {IDC_X3, "5000"},
                                   {IDC_FREQUENCY, "0.4"}}) {
        Type(id, text);
    }
    ExpectNoModal([&] { ClickCompute(); });
    ExpectResultsOf(readings);
    QWidget* window = Control(IDC_R1)->window();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const quil::LoadSolution s = quil::SolveThreeTerminalLoad(readings);
    int cut = 0;
    for (const auto& [id, text] : quil::test::ResultFieldTexts(s)) {
        SCOPED_TRACE(text);
        auto* field = qobject_cast<QLineEdit*>(Control(id));
        ASSERT_NE(field, nullptr);
        const QString whole = QString::fromStdString(text);
        const QImage shown = field->grab().toImage();
        field->setFocus(Qt::OtherFocusReason);
        const QImage plain = field->grab().toImage();
        Control(IDC_R1)->setFocus(Qt::OtherFocusReason);
        const bool isCut = !field->toolTip().isEmpty();
        cut += isCut;
        EXPECT_EQ(field->toolTip(), isCut ? whole : QString());
        EXPECT_EQ(shown != plain, isCut);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value), whole);
    }
    EXPECT_GT(cut, 0);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Control(IDC_X1C))->toolTip(), "12500.00");
}

TEST_F(QuilViewTest, ComputeAgainReplacesTheResults) {
    ExpectNoModal([&] { ClickCompute(); });
    Type(IDC_X3, "140");
    ExpectNoModal([&] { ClickCompute(); });
    EXPECT_EQ(TextOf(IDC_X3C), "140.00");
    quil::BridgeReadings readings;
    readings.dialReactance3 = 140;
    ExpectResultsOf(readings);
}

TEST_F(QuilViewTest, WriteBackShowsNumbersInTheirGeneralForm) {
    Type(IDC_R1, "300.0");
    Type(IDC_R2, "3e2");
    Type(IDC_FREQUENCY, " 1.000 ");
    ExpectNoModal([&] { ClickCompute(); });
    EXPECT_EQ(TextOf(IDC_R1), "300");
    EXPECT_EQ(TextOf(IDC_R2), "300");
    EXPECT_EQ(TextOf(IDC_FREQUENCY), "1");
    ExpectTexts(kStartUpResults);
}

// Reading stops at the frequency: the dial reading before it is read, the
// offset after it is not, and the rejected 0.3 is computed with all the same.
TEST_F(QuilViewTest, FrequencyBelowRangeIsPromptedAndStillUsed) {
    Type(IDC_X1, "100");
    Type(IDC_FREQUENCY, "0.3");
    Type(IDC_OFFSET1, "10");
    Type(IDC_OFFSET3, "20");
    const auto seen = ExpectModal([&] { ClickCompute(); });
    ExpectNamesBounds(seen.text, "0.4", "60");

    EXPECT_EQ(TextOf(IDC_X1C), "333.33");
    EXPECT_EQ(TextOf(IDC_FREQUENCY), "0.3");
    EXPECT_EQ(TextOf(IDC_OFFSET1), "0");
    EXPECT_EQ(TextOf(IDC_OFFSET3), "0");
    quil::BridgeReadings readings;
    readings.dialReactance1 = 100;
    readings.frequencyMhz = 0.3;
    ExpectResultsOf(readings);
}

TEST_F(QuilViewTest, ZeroFrequencyIsPromptedAndGivesNonFiniteResults) {
    Type(IDC_FREQUENCY, "0");
    const auto seen = ExpectModal([&] { ClickCompute(); });
    ExpectNamesBounds(seen.text, "0.4", "60");

    const QString infinite =
        QString::fromStdString(quil::FormatResult(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(TextOf(IDC_X1C), infinite);
    EXPECT_EQ(TextOf(IDC_X3C), infinite);
    EXPECT_EQ(TextOf(IDC_FREQUENCY), "0");
    quil::BridgeReadings readings;
    readings.frequencyMhz = 0;
    ExpectResultsOf(readings);
}

// The first edit is rejected, so nothing is read: the results come from the
// values held, and every edit shows its held value again.
TEST_F(QuilViewTest, TextThatIsNotANumberLeavesEveryFieldAsItWas) {
    ExpectNoModal([&] { ClickCompute(); });
    Type(IDC_R1, "abc");
    Type(IDC_R2, "250");
    Type(IDC_FREQUENCY, "2");
    const auto seen = ExpectModal([&] { ClickCompute(); });
    EXPECT_FALSE(seen.text.empty());

    ExpectTexts(kStartUpEdits);
    ExpectTexts(kStartUpResults);
}

struct OutOfRange {
    const char* name;
    unsigned id;
    const char* typed;
    double quil::BridgeReadings::*field;
    double value;
    const char* low;
    const char* high;
    unsigned resultId;  // a result the stored value decides
    const char* resultText;
};

void PrintTo(const OutOfRange& c, std::ostream* os) { *os << c.name; }

class QuilViewRangeTest : public QuilViewTest, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(QuilViewRangeTest, IsPromptedAndUsedAllTheSame) {
    const OutOfRange& c = GetParam();
    Type(c.id, c.typed);
    const auto seen = ExpectModal([&] { ClickCompute(); });
    ExpectNamesBounds(seen.text, c.low, c.high);

    EXPECT_EQ(TextOf(c.id), c.typed);
    EXPECT_EQ(TextOf(c.resultId), c.resultText);
    quil::BridgeReadings readings;
    readings.*c.field = c.value;
    ExpectResultsOf(readings);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, QuilViewRangeTest,
    ::testing::Values(
        OutOfRange{"Resistance1Above1000", IDC_R1, "1000.5", &quil::BridgeReadings::resistance1,
                   1000.5, "0", "1000", IDC_X1C, "400.00"},
        OutOfRange{"Resistance3Above1000", IDC_R3, "1200", &quil::BridgeReadings::resistance3, 1200,
                   "0", "1000", IDC_X3C, " 40.00"},
        OutOfRange{"DialReading2BelowZero", IDC_X2, "-5", &quil::BridgeReadings::dialReactance2, -5,
                   "0", "5000", IDC_X2C, " -5.00"},
        OutOfRange{"Offset1BelowZero", IDC_OFFSET1, "-10", &quil::BridgeReadings::dialOffset1, -10,
                   "0", "5000", IDC_X1C, "410.00"},
        OutOfRange{"Offset3BelowZero", IDC_OFFSET3, "-0.5", &quil::BridgeReadings::dialOffset3,
                   -0.5, "0", "5000", IDC_X3C, " 40.50"}),
    [](const ::testing::TestParamInfo<OutOfRange>& info) { return info.param.name; });

TEST_F(QuilViewTest, BoundsThemselvesAreAccepted) {
    Type(IDC_R1, "1000");
    Type(IDC_X1, "5000");
    Type(IDC_R2, "0");
    Type(IDC_FREQUENCY, "0.4");
    Type(IDC_OFFSET2, "5000");
    Type(IDC_OFFSET3, "0");
    ExpectNoModal([&] { ClickCompute(); });
    EXPECT_EQ(TextOf(IDC_X1C), "12500.00");
    EXPECT_EQ(TextOf(IDC_OFFSET2), "5000");
    quil::BridgeReadings readings;
    readings.resistance1 = 1000;
    readings.dialReactance1 = 5000;
    readings.resistance2 = 0;
    readings.frequencyMhz = 0.4;
    readings.dialOffset2 = 5000;
    ExpectResultsOf(readings);
}

// Whatever reaches an edit, typed or pasted: either the number prompt, after
// which every field keeps its held value, or a value the computation uses
// (with the range prompt when out of range). Either way every other edit and
// every result show exactly what the held readings give.
enum class How { Typed, Pasted };

struct Entry {
    const char* name;
    unsigned id;
    How how;
    QByteArray input;  // UTF-8, or any bytes when pasted
    const char* prompt = nullptr;
    double quil::BridgeReadings::*field = nullptr;  // null: nothing is stored
    double stored = 0;
    const char* shown = nullptr;  // null: the start-up text
};

void PrintTo(const Entry& c, std::ostream* os) { *os << c.name; }

Entry Rejected(const char* name, unsigned id, How how, QByteArray input) {
    return Entry{name, id, how, std::move(input), "Please enter a number."};
}

Entry Used(const char* name, unsigned id, How how, QByteArray input,
           double quil::BridgeReadings::*field, double stored, const char* shown,
           const char* prompt = nullptr) {
    return Entry{name, id, how, std::move(input), prompt, field, stored, shown};
}

class QuilViewEntryTest : public QuilViewTest, public ::testing::WithParamInterface<Entry> {
protected:
    // Selects all of the edit's text and pastes the bytes over it, as text/plain.
    void Paste(unsigned id, const QByteArray& bytes) {
        auto* edit = qobject_cast<QLineEdit*>(Control(id));
        ASSERT_NE(edit, nullptr);
        auto* data = new QMimeData;
        data->setData("text/plain", bytes);
        QGuiApplication::clipboard()->setMimeData(data);
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(edit->text(), QString::fromUtf8(bytes));
    }
};

TEST_P(QuilViewEntryTest, IsPromptedOrUsedAndNothingElseChanges) {
    const Entry& c = GetParam();
    if (c.how == How::Pasted) {
        Paste(c.id, c.input);
    } else {
        Type(c.id, QString::fromUtf8(c.input));
    }
    if (c.prompt) {
        const auto seen = ExpectModal([&] { ClickCompute(); });
        EXPECT_EQ(seen.text, c.prompt);
    } else {
        ExpectNoModal([&] { ClickCompute(); });
    }

    for (const FieldText& field : kStartUpEdits) {
        const char* expected = field.id == c.id && c.shown ? c.shown : field.text;
        EXPECT_EQ(TextOf(field.id), expected) << "control " << field.id;
    }
    quil::BridgeReadings readings;
    if (c.field) readings.*c.field = c.stored;
    ExpectResultsOf(readings);
}

using R = quil::BridgeReadings;
constexpr const char* kFrequencyRange = "Please enter a number between 0.4 and 60.";

INSTANTIATE_TEST_SUITE_P(
    Texts, QuilViewEntryTest,
    ::testing::Values(
        // Ten thousand characters: digits that overflow, letters, and a long
        // way of writing 300.
        Rejected("TenThousandDigits", IDC_R1, How::Pasted, "1" + QByteArray(9999, '0')),
        Rejected("TenThousandLetters", IDC_X2, How::Pasted, QByteArray(10'000, 'x')),
        Used("TenThousandCharactersOf300", IDC_R2, How::Pasted, "300." + QByteArray(9996, '0'),
             &R::resistance2, 300, "300"),
        // Control characters and bytes that are not UTF-8.
        Rejected("ControlCharacter", IDC_R1, How::Pasted, "7\x01"),
        Rejected("EscapeSequence", IDC_R2, How::Pasted, "\x1b[2J"),
        Rejected("NulInsideANumber", IDC_R1, How::Pasted,
                 QByteArray("7\0"
                            "5",
                            3)),
        Rejected("InvalidUtf8", IDC_R3, How::Pasted, "7\xff\xfe.5"),
        Used("TrailingLineBreak", IDC_R3, How::Pasted, "7.15\n", &R::resistance3, 7.15, "7.15"),
        // Numbers at the edges of what a double holds.
        Rejected("Overflow", IDC_R1, How::Typed, "1e309"),
        Used("Underflow", IDC_R1, How::Typed, "1e-400", &R::resistance1, 0, "0"),
        Used("NegativeZero", IDC_OFFSET2, How::Typed, "-0", &R::dialOffset2, -0.0, "-0"),
        Used("NegativeZeroFrequency", IDC_FREQUENCY, How::Typed, "-0", &R::frequencyMhz, -0.0, "-0",
             kFrequencyRange),
        Used("BlanksAround", IDC_FREQUENCY, How::Typed, "  7.15  ", &R::frequencyMhz, 7.15, "7.15"),
        // Numbers as other scripts and locales write them.
        Rejected("ArabicIndicDigits", IDC_R1, How::Pasted, "٣٠٠"),
        Rejected("FullwidthDigits", IDC_X1, How::Pasted, "４００"),
        Rejected("DevanagariDigits", IDC_R3, How::Pasted, "३०"),
        Entry{"DecimalComma", IDC_FREQUENCY, How::Typed, "7,15",
              "Please enter a number; use a point for decimals."},
        // Fragments and words.
        Rejected("LoneMinus", IDC_R1, How::Typed, "-"),
        Rejected("LonePoint", IDC_X3, How::Typed, "."), Rejected("Empty", IDC_R2, How::Pasted, ""),
        Rejected("NotANumberWord", IDC_R1, How::Typed, "nan"),
        Rejected("InfinityWord", IDC_X1, How::Typed, "inf"),
        Rejected("Hexadecimal", IDC_R1, How::Typed, "0x12c")),
    [](const ::testing::TestParamInfo<Entry>& info) { return info.param.name; });

// The initial update fits the frame around the form, shrinking only, and
// writes the fields as they are: it resets nothing.
TEST_F(QuilViewTest, InitialUpdateShrinksTheFrameToTheForm) {
    m_frame.SetClientSize(2000, 1500);
    m_view.OnInitialUpdate();
    int cx = 0, cy = 0;
    m_frame.GetClientSize(cx, cy);
    const QSize form = Control(IDC_MEASUREMENTS)->parentWidget()->size();
    EXPECT_EQ(cx, form.width());
    EXPECT_EQ(cy, form.height());
}

TEST_F(QuilViewTest, InitialUpdateNeverEnlargesTheFrame) {
    m_frame.SetClientSize(150, 100);
    m_view.OnInitialUpdate();
    int cx = 0, cy = 0;
    m_frame.GetClientSize(cx, cy);
    EXPECT_EQ(cx, 150);
    EXPECT_EQ(cy, 100);
}

// After an Open of a file that holds no readings.
TEST_F(QuilViewTest, InitialUpdateKeepsWhatWasReadAndComputedWhenTheDocumentKeptItsReadings) {
    Type(IDC_R3, "30.0");
    Type(IDC_X3, "140");
    ExpectNoModal([&] { ClickCompute(); });
    Type(IDC_X3, "999");
    m_document.m_change = ReadingsDocument::Change::Kept;
    m_view.OnInitialUpdate();
    EXPECT_EQ(TextOf(IDC_R3), "30");
    EXPECT_EQ(TextOf(IDC_X3), "140");
    EXPECT_EQ(TextOf(IDC_X3C), "140.00");
}

// After an Open that read readings, and after New.
TEST_F(QuilViewTest, InitialUpdateShowsTheDocumentsNewReadingsWithTheirResultsOrNone) {
    ExpectNoModal([&] { ClickCompute(); });
    quil::BridgeReadings opened;
    opened.resistance2 = 0.1;
    opened.dialReactance3 = 140;
    opened.dialOffset1 = 12.5;
    opened.frequencyMhz = 7.1;
    m_document.m_readings = opened;
    m_document.m_change = ReadingsDocument::Change::Read;
    m_view.OnInitialUpdate();
    EXPECT_EQ(TextOf(IDC_R2), "0.1");
    EXPECT_EQ(TextOf(IDC_X3), "140");
    EXPECT_EQ(TextOf(IDC_OFFSET1), "12.5");
    EXPECT_EQ(TextOf(IDC_FREQUENCY), "7.1");
    ExpectResultsOf(opened);

    m_document.m_readings = {};
    m_document.m_change = ReadingsDocument::Change::Reset;
    m_view.OnInitialUpdate();
    ExpectTexts(kStartUpEdits);
    for (const FieldText& field : kStartUpResults) {
        EXPECT_EQ(TextOf(field.id), "") << "control " << field.id;
    }
}

// What the document would save changes once a reading's text does: typed
// into any of the ten edits, or rewritten by a Compute in its normal form;
// not by a Compute that leaves the texts, nor by the form showing the
// document's own readings.
TEST_F(QuilViewTest, AChangedReadingTextMarksTheDocumentModified) {
    ASSERT_FALSE(m_document.IsModified());
    ExpectNoModal([&] { ClickCompute(); });
    EXPECT_FALSE(m_document.IsModified()) << "Compute of the texts as they were";

    quil::BridgeReadings opened;
    opened.resistance1 = 250;
    m_document.m_readings = opened;
    m_document.m_change = ReadingsDocument::Change::Read;
    m_view.OnInitialUpdate();
    EXPECT_FALSE(m_document.IsModified()) << "the initial update";

    for (const FieldText& field : kStartUpEdits) {
        Type(field.id, QString(TextOf(field.id)) + "0");
        EXPECT_TRUE(m_document.IsModified()) << "typing into control " << field.id;
        m_document.SetModifiedFlag(false);
    }

    m_view.OnInitialUpdate();
    Type(IDC_R3, "30.0");
    m_document.SetModifiedFlag(false);
    ExpectNoModal([&] { ClickCompute(); });
    EXPECT_EQ(TextOf(IDC_R3), "30");
    EXPECT_TRUE(m_document.IsModified()) << "Compute writing 30.0 as 30";
}

}  // namespace
