// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/lectures/content_files.h"

namespace tf::topics {
namespace {

// Shared by bookPage and storyPage. It sends the second view to the caption's file, or writes an
// error page when captionFile refuses the caption. The caption is escaped because it goes into
// markup.
void openCaptionPage(page::PageContext& ctx, const QString& folder) {
    if (const auto file = captionFile(folder, ctx.node.text)) {
        ctx.requests.navigate = page::Navigation{PageArea::Browser2, *file};
        return;
    }
    ctx.pageHtml = QStringLiteral("<h2>这一页打不开</h2><p>“") + ctx.node.text.toHtmlEscaped() +
                   QStringLiteral("”不能当作文件名，程序不会去打开它。</p>");
}

}  // namespace

std::optional<QString> captionFile(const QString& folder, const QString& caption) {
    // Refuses empty captions and any containing "..", a slash of either kind or a colon, so the
    // path stays inside the folder.
    if (caption.isEmpty() || caption.contains(QStringLiteral("..")) || caption.contains(u'/') ||
        caption.contains(u'\\') || caption.contains(u':'))
        return std::nullopt;
    return folder + u'/' + caption + QStringLiteral(".htm");
}

void lecturePage(page::PageContext& ctx) {
    // Example: tag 1003 gives flash/j3.htm.
    ctx.requests.navigate = page::Navigation{
        PageArea::Browser2, QStringLiteral("flash/j") + QString::number(ctx.tagNumber - 1000) + QStringLiteral(".htm")};
}

void bookPage(page::PageContext& ctx) { openCaptionPage(ctx, QStringLiteral("book")); }
void storyPage(page::PageContext& ctx) { openCaptionPage(ctx, QStringLiteral("story")); }

}  // namespace tf::topics
