// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/progress_window.h"

#include "app/form1.h"
#include "progress/csv_export.h"
#include "shell/modal_gate.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <cmath>

namespace tf::shell {
namespace {

// Day counts offered in the range box, in this order; index 1 is chosen at startup, so the window
// opens on 30 days.
const int kRanges[] = {7, 30, 365};
// The figures of the chart, in the order of the figure list; extra series follow them.
enum Figure { Pages, Questions, Score, SecondsPerQuestion, kOwnFigures };
// Captions in Figure order: list index i below kOwnFigures is figure i, and extra series from
// form.progressSeries follow at kOwnFigures + k.
const char16_t* const kFigureCaptions[] = {u"每天做的页数", u"每天做的题数", u"每天的平均分", u"每题用时（秒）"};

double figureOf(const progress::DayPoint& d, int figure) {
    switch (figure) {
    case Pages: return d.pages;
    case Questions: return d.questions;
    // A day without practice has no score or time: no point rather than a drop to 0.
    case Score: return d.pages > 0 ? d.averageScore : NAN;
    // A time of 0 or less also gives no point, and any index outside the four own figures gives
    // NaN.
    case SecondsPerQuestion: return d.secondsPerQuestion > 0 ? d.secondsPerQuestion : NAN;
    default: return NAN;
    }
}

// Cells are enabled and selectable but not editable, and are always centred vertically whatever
// horizontal alignment is asked for.
QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Fixed-point text, right-aligned: number(82.35, 1) gives "82.3" or "82.4" per rounding,
// number(12) gives "12".
QTableWidgetItem* number(double v, int decimals = 0) {
    return cell(QString::number(v, 'f', decimals), Qt::AlignRight);
}

// Green for facts that are never missed, through yellow, to red for those always missed.
QColor missColour(double rate) { return QColor::fromHsvF(0.33 * (1.0 - rate), 0.25 + 0.45 * rate, 1.0); }

// Starts with no rows (fillTables sets the counts), whole-row selection, no row numbers, and the
// last column takes the spare width.
QTableWidget* table(const QStringList& header, QWidget* parent) {
    auto* t = new QTableWidget(0, int(header.size()), parent);
    t->setHorizontalHeaderLabels(header);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    return t;
}

}  // namespace

// tabs_ is built from the form's tables and program folder before the body runs, and the body ends
// with reload(), so records, filters, chart and tables are filled before the window is shown.
ProgressWindow::ProgressWindow(Form1& form, ModalGate& gate, QWidget* parent)
    : QDialog(parent), form_(form), gate_(gate), tabs_(*form.tables, &form.platform.folder) {
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowTitle(QStringLiteral("学习进展"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(900, 680);

    range_ = new QComboBox(this);
    for (int days : kRanges) range_->addItem(QStringLiteral("最近%1天").arg(days), days);
    // Set before any signal is connected, so this choice does not start a refresh on half-built
    // widgets.
    range_->setCurrentIndex(1);
    tab_ = new QComboBox(this);
    topic_ = new QComboBox(this);
    topic_->setMinimumContentsLength(16);
    figure_ = new QComboBox(this);
    for (const char16_t* c : kFigureCaptions) figure_->addItem(QString::fromUtf16(c));
    // Extra figures from the form follow the four own captions, matching the index rule drawChart
    // uses.
    for (const auto& extra : form.progressSeries) figure_->addItem(extra.caption);
    skipped_ = new QLabel(this);

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("时间："), this));
    filters->addWidget(range_);
    filters->addWidget(new QLabel(QStringLiteral("分类："), this));
    filters->addWidget(tab_);
    filters->addWidget(new QLabel(QStringLiteral("练习："), this));
    filters->addWidget(topic_, 1);
    filters->addWidget(new QLabel(QStringLiteral("图表："), this));
    filters->addWidget(figure_);

    chartView_ = new QChartView(new QChart, this);
    chartView_->setObjectName(QStringLiteral("progressChart"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumHeight(260);
    chartView_->chart()->legend()->hide();

    facts_ = table({QStringLiteral("口算题"), QStringLiteral("做过"), QStringLiteral("错了"), QStringLiteral("错误率")}, this);
    facts_->setObjectName(QStringLiteral("factsTable"));
    topics_ = table({QStringLiteral("分类"), QStringLiteral("练习"), QStringLiteral("页数"), QStringLiteral("平均分"),
                     QStringLiteral("最近一次")},
                    this);
    topics_->setObjectName(QStringLiteral("topicsTable"));
    tables_ = new QTabWidget(this);
    tables_->addTab(facts_, QStringLiteral("加减乘除：最常错的口算题"));
    tables_->addTab(topics_, QStringLiteral("其他练习：得分最低的"));

    auto* exportButton = new QPushButton(QStringLiteral("导出表格（CSV）…"), this);
    exportButton->setObjectName(QStringLiteral("exportCsv"));
    auto* reloadButton = new QPushButton(QStringLiteral("刷新"), this);
    auto* closeButton = new QPushButton(QStringLiteral("关闭"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(skipped_, 1);
    buttons->addWidget(reloadButton);
    buttons->addWidget(exportButton);
    buttons->addWidget(closeButton);

    auto* column = new QVBoxLayout(this);
    column->addLayout(filters);
    column->addWidget(chartView_, 3);
    column->addWidget(tables_, 2);
    column->addLayout(buttons);

    // A range change rebuilds the whole view; a figure change only redraws the chart, since view_
    // stays the same.
    connect(range_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    // A topic of the old tab is dropped by setting index -1 under filling_, so the topic box's own
    // handler does not refresh too; refresh then sees no topic filter, and fillFilters puts the
    // topic box back on its first entry.
    connect(tab_, &QComboBox::currentIndexChanged, this, [this] {
        if (filling_) return;
        filling_ = true;
        topic_->setCurrentIndex(-1);  // a topic of another tab would match nothing
        filling_ = false;
        refresh();
    });
    connect(topic_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) refresh();
    });
    connect(figure_, &QComboBox::currentIndexChanged, this, [this] { drawChart(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { askAndExport(); });
    connect(reloadButton, &QPushButton::clicked, this, [this] { reload(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    reload();
}

// The skipped count adds foreign and damaged files; the label only mentions them when that sum is
// above zero, e.g. 2 foreign and 1 damaged adds a note about 3 files.
void ProgressWindow::reload() {
    records_ = progress::loadRecords(form_.platform.folder, form_.platform.clock.currentDate());
    const int skipped = records_.foreign + records_.damaged;
    skipped_->setText(QStringLiteral("共%1个记录").arg(records_.records.size()) +
                      (skipped > 0 ? QStringLiteral("；%1个文件不是完好的记录，没有计算在内").arg(skipped) : QString()));
    refresh();
}

// Index 0 of each box is the catch-all entry and -1 means nothing chosen, so only an index above 0
// filters. fillFilters must run after buildView because it reads the tabs and topics the new view
// has seen.
void ProgressWindow::refresh() {
    progress::Filter filter;
    if (tab_->currentIndex() > 0) filter.tab = tab_->currentText();
    if (topic_->currentIndex() > 0) filter.topic = topic_->currentText();
    view_ = progress::buildView(records_.records, tabs_, filter, form_.platform.clock.currentDate(),
                                range_->currentData().toInt());
    fillFilters();
    drawChart();
    fillTables();
}

// The chosen tab and topic are kept as text, because clearing the boxes loses the indices.
void ProgressWindow::fillFilters() {
    // The lists follow the records of the range; the choice made stays chosen.
    filling_ = true;
    const QString tab = tab_->currentIndex() > 0 ? tab_->currentText() : QString();
    const QString topic = topic_->currentIndex() > 0 ? topic_->currentText() : QString();
    // clear, addItems and setCurrentIndex all emit currentIndexChanged; filling_ stops those from
    // calling refresh again, which would rebuild the view in the middle of this rebuild.
    tab_->clear();
    tab_->addItem(QStringLiteral("全部分类"));
    QStringList tabs = view_.tabsSeen;
    // A chosen tab with no records in the current range is still listed, so switching to 7 days
    // does not silently drop the filter.
    if (!tab.isEmpty() && !tabs.contains(tab)) tabs << tab;
    tab_->addItems(tabs);
    tab_->setCurrentIndex(tab.isEmpty() ? 0 : int(tab_->findText(tab)));
    topic_->clear();
    // Without a tab the first topic entry is a prompt to choose a tab, and the box is disabled
    // below.
    topic_->addItem(tab.isEmpty() ? QStringLiteral("（先选分类）") : QStringLiteral("全部练习"));
    QStringList topics = view_.topicsSeen;
    if (!topic.isEmpty() && !topics.contains(topic)) topics << topic;
    // Topics are sorted; tabs keep the order the view gives them.
    topics.sort();
    topic_->addItems(topics);
    topic_->setCurrentIndex(topic.isEmpty() ? 0 : int(topic_->findText(topic)));
    topic_->setEnabled(!tab.isEmpty());
    filling_ = false;
}

// Each draw starts from an empty chart; axes are deleted by hand because removeAxis hands them
// back to the caller.
void ProgressWindow::drawChart() {
    QChart* chart = chartView_->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    // An index of -1 (nothing chosen) falls back to the first figure.
    const int figure = std::max(0, figure_->currentIndex());
    const int days = int(view_.days.size());
    // Every day starts as NaN, so an extra series shorter than the range, or an index beyond the
    // extra series, leaves those days without points.
    std::vector<double> values(static_cast<std::size_t>(days), NAN);
    if (figure < kOwnFigures) {
        for (int i = 0; i < days; ++i) values[std::size_t(i)] = figureOf(view_.days[std::size_t(i)], figure);
    } else if (const auto k = std::size_t(figure - kOwnFigures); k < form_.progressSeries.size()) {
        const auto extra = form_.progressSeries[k].values(view_.first, days);
        for (int i = 0; i < days && i < int(extra.size()); ++i) values[std::size_t(i)] = extra[std::size_t(i)];
    }

    auto* series = new QLineSeries;
    // Point markers only for ranges of up to 31 days, i.e. the 7- and 30-day ranges.
    series->setPointsVisible(days <= 31);
    // top starts at 1, so a range with no points still gets a positive axis.
    double top = 1;
    for (int i = 0; i < days; ++i) {
        const double v = values[std::size_t(i)];
        if (std::isnan(v)) continue;
        // QDateTimeAxis expects milliseconds since the epoch; each point sits at the start of day
        // first + i.
        series->append(double(view_.first.addDays(i).startOfDay().toMSecsSinceEpoch()), v);
        top = std::max(top, v);
    }
    chart->addSeries(series);
    chart->setTitle(figure_->currentText());

    auto* x = new QDateTimeAxis;
    // Long ranges show year/month with 13 ticks; short ones show month/day with up to 8 ticks,
    // e.g. 7 days gives 7 ticks and 30 days gives 8.
    x->setFormat(days > 31 ? QStringLiteral("yyyy/M") : QStringLiteral("M/d"));
    x->setTickCount(days > 31 ? 13 : std::min(days, 8));
    x->setRange(view_.first.startOfDay(), view_.first.addDays(days - 1).startOfDay());
    auto* y = new QValueAxis;
    // Whole ticks: counts of pages and questions are whole numbers.
    const double upper = figure == Score ? 100 : std::max(2.0, std::ceil(top * 1.1));
    y->setRange(0, upper);
    if (upper <= 10)
        y->setTickCount(int(upper) + 1);
    else
        y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // The series and both axes are already in the chart, which QtCharts needs before a series can
    // attach to an axis.
    series->attachAxis(x);
    series->attachAxis(y);
}

// Row counts follow the view, and each setItem replaces the cell's item. Every cell of a fact row
// gets the miss colour, and the rate shows as a whole percent: 0.25 reads "25%".
void ProgressWindow::fillTables() {
    facts_->setRowCount(int(view_.facts.size()));
    for (int r = 0; r < int(view_.facts.size()); ++r) {
        const progress::FactRow& f = view_.facts[std::size_t(r)];
        facts_->setItem(r, 0, cell(f.fact));
        facts_->setItem(r, 1, number(f.asked));
        facts_->setItem(r, 2, number(f.missed));
        facts_->setItem(r, 3, cell(QString::number(100 * f.missRate(), 'f', 0) + u'%', Qt::AlignRight));
        for (int c = 0; c < 4; ++c) facts_->item(r, c)->setBackground(missColour(f.missRate()));
    }
    topics_->setRowCount(int(view_.topics.size()));
    for (int r = 0; r < int(view_.topics.size()); ++r) {
        const progress::TopicRow& t = view_.topics[std::size_t(r)];
        topics_->setItem(r, 0, cell(t.tab));
        topics_->setItem(r, 1, cell(t.topic));
        topics_->setItem(r, 2, number(t.pages));
        topics_->setItem(r, 3, number(t.averageScore, 1));
        topics_->setItem(r, 4, cell(t.last.toString(QStringLiteral("yyyy/M/d"))));
    }
    facts_->resizeColumnsToContents();
    topics_->resizeColumnsToContents();
}

// The table in front decides which CSV is written. QSaveFile writes to a temporary file and commit
// replaces the target only when everything succeeded, so a failed write leaves any old file in
// place.
bool ProgressWindow::exportCsv(const QString& path) {
    const QByteArray csv = tables_->currentWidget() == facts_ ? progress::factsCsv(view_.facts)
                                                              : progress::topicsCsv(view_.topics);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(csv);
    return file.commit();
}

void ProgressWindow::askAndExport() {
    const QString suggested = tables_->currentWidget() == facts_ ? QStringLiteral("口算错题.csv") : QStringLiteral("练习得分.csv");
    // The gate is held through the file dialog and any warning box, so the main window's timers
    // wait until this function returns.
    ModalGate::Scope hold(gate_);
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("导出表格"), suggested,
                                                      QStringLiteral("CSV (*.csv)"));
    // An empty path means the dialog was cancelled: nothing is written and no warning is shown.
    if (path.isEmpty()) return;
    if (!exportCsv(path))
        QMessageBox::warning(this, QStringLiteral("提示"), QStringLiteral("表格没有保存成功，请换一个文件夹再试。"));
}

}  // namespace tf::shell
