// SPDX-License-Identifier: GPL-3.0-or-later
// Whole pages of the four drills, clicked through the dispatch with seeded random sources:
// every question keeps to its node's bounds, no ordered pair repeats, and the answer carried in
// each box's tag (read back from the document model) is right.
#include "app/headless/headless_session.h"
#include "platform/number_text.h"
#include "support/page_reading.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <set>

namespace tf {
namespace {

using testing::PageInput;

// The tab indices the tests click. The decimal tab builds decimal questions for the same node
// tags.
constexpr int kArithmeticTab = 0;
constexpr int kDecimalTab = 2;
// The number of seeds tried for each node and layout. Each seed gives its own reproducible page.
constexpr int kSeeds = 12;

// Node tags are the sign followed by one of these bounds, such as "+10" or "-5000".
const int kAddSubtractBounds[] = {10, 20, 50, 100, 500, 1000, 5000};

// A question of the page: the text from its number's "题：" up to its box, and the box's tag.
struct Question {
    // For an inequality question the text goes on with "☐" and the text before the hidden box.
    QString text;
    QString tag;
};

// Each check clicks one node in a fresh session and reads back every input of the page it built.
class SeededPages : public ::testing::Test {
protected:
    // A fresh run seeded with `seed`; clicks the node with `tag` on the tab with a count of 50.
    std::vector<PageInput> click(int tab, const QString& tag, std::uint64_t seed,
                                 DisplayMode mode = DisplayMode::Normal, int places = 1) {
        // Each click gets a new session with an Mt19937Random seeded by `seed`, so the same seed
        // rebuilds the same page and draws taken by earlier clicks play no part.
        session = std::make_unique<headless::HeadlessSession>(dir.path(), std::make_unique<Mt19937Random>(seed));
        Form1& f = session->form;
        // The tab is chosen first, then count, mode and places are set, all before the node click
        // after which the page is read.
        f.TabStrip1_Click(tab);
        f.defaultTiCount = 50;
        f.displayMode = mode;
        f.XiaoShuWeiShu = places;
        // Searches every node for an exact tag match. A missing tag records a failure and returns
        // no inputs, which also fails the size check in questions().
        for (const auto& node : f.tree.nodes())
            if (node.tag == tag) {
                f.TreeView1_NodeClick(node.key);
                return testing::pageInputs(f.page);
            }
        ADD_FAILURE() << "no node " << tag.toStdString();
        return {};
    }

    // Splits the page into its questions: numbered 1..count without gaps, boxes answer1..answerN
    // in that order, one "finish" button last. An inequality question is read as "a+☐<s" with
    // the visible box's tag, whose hidden twin must carry the same tag.
    static std::vector<Question> questions(const std::vector<PageInput>& inputs, int count, bool inequality) {
        std::vector<Question> out;
        // An inequality question has a visible Qanswer box and a hidden answer box. One more
        // input, the finish button, comes last.
        const std::size_t perQuestion = inequality ? 2 : 1;
        EXPECT_EQ(inputs.size(), count * perQuestion + 1);
        // On a wrong input count it stops here, so the indexing below stays in range.
        if (inputs.size() != count * perQuestion + 1) return out;
        for (int n = 1; n <= count; ++n) {
            // Question n starts at input (n-1)·perQuestion; question 3 of an inequality page
            // starts at input 4.
            const PageInput& box = inputs[(n - 1) * perQuestion];
            const QString number = QString::number(n);
            const QString marker = QStringLiteral("第") + number + QStringLiteral("题：");
            EXPECT_TRUE(box.textBefore.contains(marker)) << box.textBefore.toStdString();
            // section(marker, 1) keeps only the text after the marker, dropping the previous
            // question's line breaks, which read as "\n".
            Question q{box.textBefore.section(marker, 1), box.tag};
            if (inequality) {
                const PageInput& hidden = inputs[(n - 1) * perQuestion + 1];
                EXPECT_EQ(box.name, QStringLiteral("Qanswer") + number);
                EXPECT_EQ(hidden.name, QStringLiteral("answer") + number);
                EXPECT_EQ(hidden.type, QStringLiteral("hidden"));
                EXPECT_EQ(hidden.tag, box.tag);
                // The hidden box's textBefore is what lies between the two boxes: the sign and the
                // right-hand number, such as "<9".
                q.text += QStringLiteral("☐") + hidden.textBefore;
            } else {
                EXPECT_EQ(box.name, QStringLiteral("answer") + number);
            }
            out.push_back(q);
        }
        EXPECT_EQ(inputs.back().name, QStringLiteral("finish"));
        EXPECT_EQ(inputs.back().value, QStringLiteral("提交答案"));
        return out;
    }

    QTemporaryDir dir;
    std::unique_ptr<headless::HeadlessSession> session;
};

// Text that is not a whole number records a failure, but the call still returns 0, the value
// QString gives for it.
int toInt(const QString& s) {
    bool ok = false;
    const int v = s.toInt(&ok);
    EXPECT_TRUE(ok) << s.toStdString();
    return v;
}

// A whole-number question in any of the three layouts, as (first, sign, second, answer).
struct WholeQuestion {
    int first = 0;
    QChar sign;
    int second = 0;
    int answer = 0;
};

// Picks the pattern by the layout. On no match it records a failure and returns a default with a
// null sign, so the caller's sign check fails too.
WholeQuestion parseWhole(const Question& q, DisplayMode mode, int bound) {
    // The final blank is the one written before the box.
    static const QRegularExpression normal(QStringLiteral("^(\\d+)([-+×÷])(\\d+)= $"));
    // Both numbers end in one column: the line of the shorter one starts with more "&nbsp;".
    static const QRegularExpression vertical(QStringLiteral("^\\n_(_*)(\\d+)\\n_(_*)([-+])(\\d+)\\n---------\\n $"));
    static const QRegularExpression inequality(QStringLiteral("^(\\d+)([-+])☐([<>])(\\d+)$"));
    WholeQuestion w;
    QRegularExpressionMatch m;
    switch (mode) {
    case DisplayMode::Normal:
        m = normal.match(q.text);
        EXPECT_TRUE(m.hasMatch()) << bound << " " << q.text.toStdString();
        if (!m.hasMatch()) return w;
        return {toInt(m.captured(1)), m.captured(2).at(0), toInt(m.captured(3)), toInt(q.tag)};
    case DisplayMode::Vertical:
        m = vertical.match(q.text);
        EXPECT_TRUE(m.hasMatch()) << bound << " " << q.text.toStdString();
        if (!m.hasMatch()) return w;
        // Both lines end in one column: "___7" over "_+15" gives 2+1 on the first line and 0+1+2
        // on the second.
        EXPECT_EQ(m.capturedLength(1) + m.capturedLength(2), m.capturedLength(3) + 1 + m.capturedLength(5))
            << q.text.toStdString();
        // Only the shorter line is padded beyond its single leading blank.
        EXPECT_TRUE(m.capturedLength(1) == 0 || m.capturedLength(3) == 0) << q.text.toStdString();
        return {toInt(m.captured(2)), m.captured(4).at(0), toInt(m.captured(5)), toInt(q.tag)};
    case DisplayMode::Max:
        m = inequality.match(q.text);
        EXPECT_TRUE(m.hasMatch()) << bound << " " << q.text.toStdString();
        if (!m.hasMatch()) return w;
        // Addition goes with "<" and subtraction with ">".
        EXPECT_EQ(m.captured(3), m.captured(2) == u"+" ? QStringLiteral("<") : QStringLiteral(">"));
        return {toInt(m.captured(1)), m.captured(2).at(0), toInt(m.captured(4)), toInt(q.tag)};
    }
    return w;
}

// The sum range each bound's first question must fall in. A bound of 10 has none, so that check is
// skipped.
std::optional<std::pair<int, int>> upperBand(int bound) {
    switch (bound) {
    case 20: return std::pair{10, 19};
    case 50: return std::pair{20, 49};
    case 100: return std::pair{50, 99};
    case 500: return std::pair{100, 499};
    case 1000: return std::pair{500, 999};
    case 5000: return std::pair{1000, 4999};
    default: return std::nullopt;
    }
}

TEST_F(SeededPages, AdditionAndSubtractionStayWithinTheBoundInEveryLayout) {
    for (const QChar head : {u'+', u'-'})
        for (const int bound : kAddSubtractBounds)
            for (const DisplayMode mode : {DisplayMode::Normal, DisplayMode::Vertical, DisplayMode::Max})
                for (int seed = 1; seed <= kSeeds; ++seed) {
                    SCOPED_TRACE(QString(head + QString::number(bound)).toStdString() + " mode " +
                                 std::to_string(static_cast<int>(mode)) + " seed " + std::to_string(seed));
                    const auto inputs = click(kArithmeticTab, head + QString::number(bound), seed, mode);
                    const int count = bound == 10 ? 20 : 50;  // a page within ten is cut to 20
                    // The pair set is per page, so repeats are checked within one page only.
                    std::set<std::pair<int, int>> pairs;
                    int n = 0;
                    for (const Question& q : questions(inputs, count, mode == DisplayMode::Max)) {
                        ++n;
                        const WholeQuestion w = parseWhole(q, mode, bound);
                        EXPECT_EQ(w.sign, head);
                        // (whole, part): (sum, first addend) or (minuend, subtrahend).
                        int whole = 0, part = 0;
                        if (mode == DisplayMode::Max) {
                            // a + x < s and m - x > d: the tag is the largest whole x that fits.
                            whole = head == u'+' ? w.second : w.first;
                            part = head == u'+' ? w.first : w.first - w.second;
                            const int x = w.answer;
                            EXPECT_GE(x, 0);
                            if (head == u'+') {
                                // x is the largest value that fits: 4+4<9 holds but 4+5<9 does
                                // not.
                                EXPECT_TRUE(w.first + x < w.second && !(w.first + x + 1 < w.second));
                            } else {
                                EXPECT_TRUE(w.first - x > w.second && !(w.first - x - 1 > w.second));
                            }
                        } else if (head == u'+') {
                            whole = w.answer;
                            part = w.first;
                            EXPECT_EQ(w.answer, w.first + w.second);
                        } else {
                            whole = w.first;
                            part = w.second;
                            EXPECT_EQ(w.answer, w.first - w.second);
                        }
                        // Both parts are at least 1, and the whole stays under the bound, at most
                        // 9 for "+10".
                        EXPECT_GE(part, 1);
                        EXPECT_GE(whole - part, 1);
                        EXPECT_LE(whole, bound - 1);
                        // The first question cannot be a repeat, so it always comes from the upper band.
                        if (const auto band = upperBand(bound); band && n == 1) {
                            EXPECT_GE(whole, band->first);
                            EXPECT_LE(whole, band->second);
                        }
                        // A repeated ordered pair in one page fails, naming both numbers.
                        EXPECT_TRUE(pairs.insert({whole, part}).second) << "repeated " << whole << "|" << part;
                    }
                }
}

// The digit-count rules a factor node's two numbers must meet.
enum class Digits { BothOne, OneByTwo, BothTwo, BothAtLeastTwo, Any };

// The digit count of a positive value, taken from its decimal text.
int digitCount(int v) { return static_cast<int>(QString::number(v).size()); }

bool digitsFit(Digits rule, int x, int y) {
    const int a = digitCount(x), b = digitCount(y);
    switch (rule) {
    case Digits::BothOne: return a == 1 && b == 1;
    case Digits::OneByTwo: return (a == 1 && b == 2) || (a == 2 && b == 1);
    case Digits::BothTwo: return a == 2 && b == 2;
    case Digits::BothAtLeastTwo: return a >= 2 && b >= 2;
    case Digits::Any: return true;
    }
    return false;
}

// A factor node: `bound` is the largest product, `minProduct` the smallest (0 sets no floor), and
// `digits` the rule both factors follow. For division the product is the dividend.
struct FactorNode {
    int bound;
    int minProduct;
    Digits digits;
};

// Checks one page of (x, y) factor pairs against its node; `product` is x·y as shown.
void expectFactorPair(const FactorNode& node, int x, int y, std::set<std::pair<int, int>>& pairs) {
    // The largest factor allowed is floor(bound/2 − 2) + 1: 39 for 81 and 4999 for 10000.
    const int maxFactor = static_cast<int>(std::floor(node.bound / 2.0 - 2)) + 1;
    EXPECT_GE(x, 2);
    EXPECT_GE(y, 2);
    EXPECT_LE(x, maxFactor);
    EXPECT_LE(y, maxFactor);
    EXPECT_LE(x * y, node.bound) << x << "×" << y;
    EXPECT_GE(x * y, node.minProduct) << x << "×" << y;
    EXPECT_TRUE(digitsFit(node.digits, x, y)) << x << "×" << y;
    // Pairs are ordered, so (3, 4) and (4, 3) are different pairs.
    EXPECT_TRUE(pairs.insert({x, y}).second) << "repeated " << x << "|" << y;
}

// Multiplication nodes by their tag's bound. For example, 251 needs two two-digit factors with a
// product from 100 to 251.
const FactorNode kMultiplicationNodes[] = {
    {81, 0, Digits::BothOne},
    {100, 0, Digits::OneByTwo},
    {250, 100, Digits::OneByTwo},
    {251, 100, Digits::BothTwo},
    {500, 250, Digits::OneByTwo},
    {501, 250, Digits::BothTwo},
    {1000, 500, Digits::BothAtLeastTwo},
    {5000, 1000, Digits::BothAtLeastTwo},
    {10000, 5000, Digits::BothAtLeastTwo},
};

// Division nodes. Above 81 the digit counts are free and only the dividend's range is checked.
const FactorNode kDivisionNodes[] = {
    {81, 0, Digits::BothOne}, {100, 50, Digits::Any},    {500, 100, Digits::Any},
    {1000, 500, Digits::Any}, {5000, 1000, Digits::Any}, {10000, 5000, Digits::Any},
};

// Operands may carry a point on the decimal tab, and the text ends with the blank before the box.
const QRegularExpression kNormalQuestion(QStringLiteral("^([\\d.]+)([-+×÷])([\\d.]+)= $"));

TEST_F(SeededPages, MultiplicationAndDivisionFitTheirNodeInAnyDisplayMode) {
    for (const QChar head : {u'×', u'÷'}) {
        // Copies the chosen table into a vector so both signs loop over one type.
        const auto& nodes = head == u'×' ? std::vector(std::begin(kMultiplicationNodes), std::end(kMultiplicationNodes))
                                         : std::vector(std::begin(kDivisionNodes), std::end(kDivisionNodes));
        for (const FactorNode& node : nodes)
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(QString(head + QString::number(node.bound)).toStdString() + " seed " +
                             std::to_string(seed));
                // These drills have one layout: the toolbar's mode must not change them.
                const auto mode = static_cast<DisplayMode>(seed % 3);
                std::set<std::pair<int, int>> pairs;
                for (const Question& q :
                     questions(click(kArithmeticTab, head + QString::number(node.bound), seed, mode), 50, false)) {
                    const auto m = kNormalQuestion.match(q.text);
                    // ASSERT ends the whole test body on a mismatch, since the captures below
                    // would be meaningless.
                    ASSERT_TRUE(m.hasMatch()) << q.text.toStdString();
                    ASSERT_EQ(m.captured(2), QString(head));
                    const int left = toInt(m.captured(1)), right = toInt(m.captured(3)), answer = toInt(q.tag);
                    if (head == u'×') {
                        EXPECT_EQ(answer, left * right);
                        expectFactorPair(node, left, right, pairs);
                    } else {
                        // The dividend must be exactly the quotient times the divisor, and the
                        // pair checked against the node is (quotient, divisor).
                        EXPECT_EQ(left, answer * right) << "not exact";
                        expectFactorPair(node, answer, right, pairs);
                    }
                }
            }
    }
}

// The decimal text of a value carried by the page: digits, at most one ".", no trailing zero.
int decimalPlaces(const QString& text) {
    // A trailing zero after a point fails ("4.90"), but a whole number such as "40" passes.
    EXPECT_FALSE(text.contains(u'.') && text.endsWith(u'0')) << text.toStdString();
    EXPECT_FALSE(text.startsWith(u'.')) << text.toStdString();
    // Counts the digits after the point: "7.01" gives 2 and "41" gives 0.
    return text.contains(u'.') ? static_cast<int>(text.section(u'.', 1).size()) : 0;
}

// Tenths as whole numbers, so sums and differences compare exactly.
int tenthsOf(const QString& text) { return static_cast<int>(std::lround(text.toDouble() * 10)); }

TEST_F(SeededPages, DecimalAdditionSubtractionAndMultiplicationUseOneNonZeroTenth) {
    // Nodes across the three signs. A "+10" or "-10" page has 20 questions; the others have 50.
    const struct {
        QChar head;
        int bound;
    } nodes[] = {{u'+', 10},   {u'+', 100}, {u'+', 5000}, {u'-', 10},   {u'-', 500},
                 {u'-', 5000}, {u'×', 81},  {u'×', 251},  {u'×', 10000}};
    for (const auto& node : nodes)
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(QString(node.head + QString::number(node.bound)).toStdString() + " seed " +
                         std::to_string(seed));
            // The decimal tab always uses the normal layout.
            const auto mode = static_cast<DisplayMode>(seed % 3);
            std::set<std::pair<int, int>> pairs;
            for (const Question& q : questions(click(kDecimalTab, node.head + QString::number(node.bound), seed, mode),
                                               node.bound == 10 ? 20 : 50, false)) {
                const auto m = kNormalQuestion.match(q.text);
                ASSERT_TRUE(m.hasMatch()) << q.text.toStdString();
                ASSERT_EQ(m.captured(2), QString(node.head));
                const QString left = m.captured(1), right = m.captured(3);
                // A + B, the larger decimal A in the tag, is asked as B + (A - B).
                const QString a = node.head == u'+' ? q.tag : left;
                const QString b = node.head == u'+' ? left : right;
                // Each operand has exactly one place, so its tenth is never zero.
                for (const QString& operand : {a, b}) EXPECT_EQ(decimalPlaces(operand), 1) << operand.toStdString();
                if (node.head == u'×') {
                    EXPECT_LE(decimalPlaces(q.tag), 2);
                    // The product may have two places, as 3.4×2.1=7.14 does, and it is compared
                    // within 1e-9.
                    EXPECT_NEAR(q.tag.toDouble(), a.toDouble() * b.toDouble(), 1e-9);
                } else {
                    // The difference is the right operand for addition and the tag for
                    // subtraction.
                    const QString difference = node.head == u'+' ? right : q.tag;
                    EXPECT_LE(decimalPlaces(difference), 1);
                    // Compared as whole tenths: 5.1−4.8 gives 51−48=3.
                    EXPECT_EQ(tenthsOf(difference), tenthsOf(a) - tenthsOf(b));
                    // The difference is at least 0.2, and a stays under the bound.
                    EXPECT_GE(tenthsOf(difference), 2);
                    EXPECT_LT(tenthsOf(a), node.bound * 10);
                }
                // Pairs are keyed by truncated whole parts: 4.9 and 3.4 give (4, 3).
                const int first = static_cast<int>(a.toDouble()), second = static_cast<int>(b.toDouble());
                EXPECT_TRUE(pairs.insert({first, second}).second) << "repeated " << first << "|" << second;
            }
        }
}

TEST_F(SeededPages, DecimalDivisionIsExactWithTheChosenPlaces) {
    // Every places setting from 1 to 4 is tried on every division node, with half the seeds each.
    for (int places = 1; places <= 4; ++places)
        for (const FactorNode& node : kDivisionNodes)
            for (int seed = 1; seed <= kSeeds / 2; ++seed) {
                SCOPED_TRACE("÷" + std::to_string(node.bound) + " places " + std::to_string(places) + " seed " +
                             std::to_string(seed));
                std::set<std::pair<int, int>> pairs;
                for (const Question& q : questions(click(kDecimalTab, QStringLiteral("÷") + QString::number(node.bound),
                                                         seed, DisplayMode::Normal, places),
                                                   50, false)) {
                    const auto m = kNormalQuestion.match(q.text);
                    ASSERT_TRUE(m.hasMatch()) << q.text.toStdString();
                    const QString dividend = m.captured(1), divisor = m.captured(3), quotient = q.tag;
                    for (const QString& operand : {divisor, quotient}) {
                        // With one place a zero tenth is dropped, so 7 may show as a whole number.
                        // With more places each operand has exactly that many.
                        if (places == 1) {
                            EXPECT_LE(decimalPlaces(operand), 1) << operand.toStdString();
                        } else {
                            EXPECT_EQ(decimalPlaces(operand), places) << operand.toStdString();
                        }
                    }
                    // The dividend is the product of two numbers with `places` places each, so it
                    // has at most twice as many.
                    EXPECT_LE(decimalPlaces(dividend), 2 * places);
                    // Compared within 1e-7 because the values pass through doubles.
                    EXPECT_NEAR(dividend.toDouble(), quotient.toDouble() * divisor.toDouble(), 1e-7);
                    // The whole parts are the drawn factors and keep to the node.
                    expectFactorPair(node, static_cast<int>(quotient.toDouble()), static_cast<int>(divisor.toDouble()),
                                     pairs);
                }
            }
}

}  // namespace
}  // namespace tf
