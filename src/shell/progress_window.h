// SPDX-License-Identifier: GPL-3.0-or-later
// The parent's progress window: practice per day as a chart over the last 7, 30 or 365 days,
// the basic facts coloured by how often they were missed, the other topics with the lowest
// scores, filters by tab and topic, and the tables as CSV.
#pragma once

#include "progress/progress_view.h"

#include <QDialog>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QTableWidget;
class QTabWidget;

namespace tf {
class Form1;
}

namespace tf::shell {

class ModalGate;

class ProgressWindow final : public QDialog {
    Q_OBJECT
public:
    // The gate keeps the main window's timers waiting while this window asks where to save.
    ProgressWindow(Form1& form, ModalGate& gate, QWidget* parent = nullptr);

    // Reads the records again (new pages may have been marked since the window opened).
    void reload();
    // Writes the table in front (facts or topics) as CSV; false when the file cannot be written.
    bool exportCsv(const QString& path);

    const progress::ProgressView& view() const { return view_; }
    const progress::RecordSet& records() const { return records_; }
    QTableWidget* factsTable() const { return facts_; }
    QTableWidget* topicsTable() const { return topics_; }
    QChartView* chartView() const { return chartView_; }
    QComboBox* rangeBox() const { return range_; }
    QComboBox* figureBox() const { return figure_; }

private:
    void refresh();
    void fillFilters();
    void drawChart();
    void fillTables();
    void askAndExport();

    Form1& form_;
    ModalGate& gate_;
    progress::TopicTabs tabs_;
    progress::RecordSet records_;
    progress::ProgressView view_;

    QComboBox* range_;
    QComboBox* tab_;
    QComboBox* topic_;
    QComboBox* figure_;
    QChartView* chartView_;
    QTabWidget* tables_;
    QTableWidget* facts_;
    QTableWidget* topics_;
    QLabel* skipped_;
    bool filling_ = false;
};

}  // namespace tf::shell
