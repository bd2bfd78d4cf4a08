// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/toolbar.h"

#include <array>
#include <utility>

namespace tf {
namespace {

// Both lookups scan this table row by row and take the first match, so each command and each key
// must appear once. Keys such as "w4", "w5" and "w10" have no row and so name no command.
constexpr std::array<std::pair<ToolbarCommand, const char16_t*>, 11> kKeys{{
    {ToolbarCommand::ChangePassword, u"w1"},
    {ToolbarCommand::Options, u"w2"},
    {ToolbarCommand::Welcome, u"w3"},
    {ToolbarCommand::Normal, u"w6"},
    {ToolbarCommand::Vertical, u"w7"},
    {ToolbarCommand::Max, u"w8"},
    {ToolbarCommand::Records, u"w9"},
    {ToolbarCommand::Login, u"w11"},
    {ToolbarCommand::Print, u"w12"},
    {ToolbarCommand::MistakeBook, u"w13"},
    {ToolbarCommand::PrintWorksheet, u"w14"},
}};

}  // namespace

// The comparison is exact and case-sensitive: "W1", an empty key or any key missing from the table
// gives nullopt.
std::optional<ToolbarCommand> toolbarCommand(const QString& key) {
    for (const auto& [command, k] : kKeys)
        if (key == QStringView(k)) return command;
    return std::nullopt;
}

// This is the reverse of toolbarCommand over the same table; a command without a row gives an
// empty string.
QString toolbarKey(ToolbarCommand command) {
    for (const auto& [c, k] : kKeys)
        if (c == command) return QString::fromUtf16(k);
    return {};
}

}  // namespace tf
