// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tabs.h"

#include "app/form1.h"
#include "catalogue/arithmetic_tabs.h"

#include <functional>
#include <utility>

namespace tf::catalogue {
namespace {

using Builder = std::function<void(Form1&)>;

// The tab click compares captions in this order; the first equal one builds its tree.
// Tabs whose catalogue is not here yet leave the tree empty.
const std::vector<std::pair<QString, Builder>>& builders() {
    static const std::vector<std::pair<QString, Builder>> table{
        {QStringLiteral("加减乘除"), [](Form1& f) { buildArithmeticTab(f.tree); }},
        {QStringLiteral("时间转换"), [](Form1& f) { buildTimeTab(f.tree); }},
        {QStringLiteral("规律运算"), [](Form1& f) { buildPatternTab(f.tree); }},
        {QStringLiteral("小数计算"), [](Form1& f) { buildDecimalTab(f.tree); }},
    };
    return table;
}

}  // namespace

bool buildTabTree(const QString& caption, Form1& form) {
    for (const auto& [name, build] : builders()) {
        if (name == caption) {
            build(form);
            return true;
        }
    }
    return false;
}

}  // namespace tf::catalogue
