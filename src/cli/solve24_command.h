// SPDX-License-Identifier: GPL-3.0-or-later
// `tallyfern-cli solve24 A B C D`: the 24-point solutions of a hand, one per line, in the order
// the game lists them; nothing for a hand without a solution.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace tf::cli {

inline constexpr const char* kSolve24Usage = "usage: tallyfern-cli solve24 A B C D   (card values 1 to 13)\n";

// Exit codes: 0 the solutions were printed (possibly none), 2 the arguments are not four card
// values.
int runSolve24(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace tf::cli
