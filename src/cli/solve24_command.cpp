// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/solve24_command.h"

#include "games/points24/find24.h"

namespace tf::cli {

int runSolve24(const QStringList& args, QTextStream& out, QTextStream& err) {
    // The count of arguments is checked before any value, so this message takes precedence over a
    // bad value.
    if (args.size() != 4) {
        err << "tallyfern-cli: solve24 needs exactly four card values, " << args.size() << " given\n"
            << kSolve24Usage;
        return 2;
    }
    games::Hand hand{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // toInt refuses text such as "J" and fractions. The first bad argument stops the run,
        // before the range check allows only 1 to 13.
        const int v = args[i].toInt(&ok);
        if (!ok) {
            err << "tallyfern-cli: \"" << args[i] << "\" is not a whole number\n" << kSolve24Usage;
            return 2;
        }
        if (v < 1 || v > 13) {
            err << "tallyfern-cli: " << v << " is not a card value (1 to 13)\n" << kSolve24Usage;
            return 2;
        }
        hand[static_cast<std::size_t>(i)] = v;
    }
    // A hand with no solution prints nothing and still exits 0.
    for (const QString& s : games::find24(hand)) out << s << '\n';
    return 0;
}

}  // namespace tf::cli
