// SPDX-License-Identifier: GPL-3.0-or-later
// The options of `tallyfern-cli page`: which node of which tab, and the settings the page is
// built with.
#pragma once

#include "app/form1.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>

namespace tf::cli {

struct PageRequest {
    QString tag;                               // the node's tag, or empty when `key` is given
    QString key;                               // the node's key ("q11")
    QString tab = QStringLiteral("加减乘除");  // caption of the tab whose tree holds the node
    DisplayMode mode = DisplayMode::Normal;
    std::optional<int> count;           // questions per page: 10, 20 or 50
    std::optional<int> decimals;        // decimal places of the decimal division: 1..4
    std::optional<std::uint64_t> seed;  // repeatable pages
};

inline constexpr const char* kPageUsage =
    "usage: tallyfern-cli page TAG [--tab CAPTION] [--mode normal|vertical|max] [--count 10|20|50]\n"
    "                          [--decimals 1..4] [--key KEY] [--seed S]\n";

// The arguments after "page". Returns the request or a one-line reason it cannot be made.
std::variant<PageRequest, QString> parsePageArguments(const QStringList& args);

}  // namespace tf::cli
