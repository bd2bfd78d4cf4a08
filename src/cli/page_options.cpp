// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/page_options.h"

namespace tf::cli {
namespace {

// Names are matched exactly and are case-sensitive. Anything else gives nullopt, which the caller
// turns into an error message.
std::optional<DisplayMode> modeNamed(const QString& name) {
    if (name == QStringLiteral("normal")) return DisplayMode::Normal;
    if (name == QStringLiteral("vertical")) return DisplayMode::Vertical;
    if (name == QStringLiteral("max")) return DisplayMode::Max;
    return std::nullopt;
}

}  // namespace

std::variant<PageRequest, QString> parsePageArguments(const QStringList& args) {
    PageRequest r;
    bool haveTag = false;
    // Options and the tag may come in any order. Each option consumes the next argument as its
    // value, and a repeated option keeps its last value.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Tags such as "-10" start with one dash; only "--" introduces an option.
        if (!arg.startsWith(QStringLiteral("--"))) {
            // A second bare argument is refused rather than replacing the first.
            if (haveTag) return QStringLiteral("more than one tag given: \"%1\"").arg(arg);
            r.tag = arg;
            haveTag = true;
            continue;
        }
        // This check runs before the option name is looked at, so an unknown option at the end is
        // reported as needing a value.
        if (i + 1 >= args.size()) return QStringLiteral("%1 needs a value").arg(arg);
        // The value is taken as it stands even when it starts with "--", so "--tab --key" sets the
        // tab to "--key".
        const QString value = args[++i];
        bool ok = false;
        if (arg == QStringLiteral("--tab")) {
            r.tab = value;
        } else if (arg == QStringLiteral("--key")) {
            r.key = value;
        } else if (arg == QStringLiteral("--mode")) {
            const auto mode = modeNamed(value);
            if (!mode) return QStringLiteral("--mode must be normal, vertical or max, not \"%1\"").arg(value);
            r.mode = *mode;
        } else if (arg == QStringLiteral("--count")) {
            // The options dialog offers these three; within ten only 36 distinct questions
            // exist, so other counts could ask for more questions than a bound has.
            const int n = value.toInt(&ok);
            if (!ok || (n != 10 && n != 20 && n != 50)) return QStringLiteral("--count must be 10, 20 or 50");
            r.count = n;
        } else if (arg == QStringLiteral("--decimals")) {
            const int n = value.toInt(&ok);
            // The range is 1 to 4 inclusive; for example "0" and "5" are both refused.
            if (!ok || n < 1 || n > 4) return QStringLiteral("--decimals must be 1, 2, 3 or 4");
            r.decimals = n;
        } else if (arg == QStringLiteral("--seed")) {
            const std::uint64_t s = value.toULongLong(&ok);
            if (!ok) return QStringLiteral("--seed must be a whole number, not \"%1\"").arg(value);
            r.seed = s;
        } else {
            return QStringLiteral("unknown option %1").arg(arg);
        }
    }
    // Exactly one of tag and key must be given. Example: "--key q11" passes, while "+10 --key q11"
    // and an empty argument list both fail here.
    if (haveTag == !r.key.isEmpty()) return QStringLiteral("give either a TAG or --key KEY");
    return r;
}

}  // namespace tf::cli
