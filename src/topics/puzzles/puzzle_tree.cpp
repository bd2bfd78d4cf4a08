// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/puzzles/puzzle_tree.h"

#include "catalogue/node_list.h"

#include <array>

namespace tf::topics {

using namespace catalogue;

namespace {

// Caption index 0 belongs to teaser 11, so the last of the 68 captions is teaser 78.
constexpr int kFirstTeaser = 11;
// Each maths puzzle gets two nodes, the question and its answer.
constexpr int kPuzzleCount = 86;

// Order matters: the i-th caption is teaser 11 + i, so "猫捉老鼠" is teaser 11.
constexpr std::array<const char16_t*, 68> kTeaserCaptions{
    u"猫捉老鼠",     u"猎人的小屋",   u"金山寺大钟",       u"猫狗赛跑",     u"煎饼",
    u"上楼梯",       u"网球",         u"汽水瓶",           u"称水",         u"半个小时",
    u"最后一分钟",   u"蜘蛛的速度",   u"车队的分割",       u"卖西瓜",       u"50枚银元",
    u"握手的人数",   u"猜帽子",       u"破密码",           u"猜扑克",       u"调饮料",
    u"十堆味精",     u"剪布料",       u"666",              u"卖鸡蛋",       u"毛毛虫爬树",
    u"骑车人和苍蝇", u"旅行者和狗",   u"渡过海洋的航行",   u"求一个数",     u"战士过河",
    u"轮船让路",     u"分饼干",       u"车票上算100",      u"多少镜子",     u"扔皮球",
    u"剪绳子",       u"摸东西",       u"男孩是谁",         u"摸袜子",       u"摸手套",
    u"打电话",       u"剪纸条",       u"修铁路",           u"牛吃草",       u"圣诞节礼物",
    u"跳机",         u"打灯泡",       u"罚款",             u"求和",         u"刻字的价格",
    u"唱针移动了多长", u"多少人要迟到", u"办事",           u"生日是几号",   u"混合液体",
    u"火车过大桥",   u"正方形土地",   u"种多少棵树",       u"插多少面旗",   u"掉鸡蛋",
    u"爸爸今年多少岁", u"小敏比小琴多跳几下", u"分针和时针的夹角", u"分针转动的角度", u"前进的距离",
    u"分桃",         u"每隔几分钟开出一辆车", u"追草帽",
};

// Gives 7 as "07", keeping the maths-puzzle keys two digits wide.
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

// n = 11 maps to index 0, and n = 79 maps to index 68, which is out of range and gives an empty
// string.
QString teaserCaption(int n) {
    const int i = n - kFirstTeaser;
    if (i < 0 || i >= static_cast<int>(kTeaserCaptions.size())) return {};
    return QString::fromUtf16(kTeaserCaptions[static_cast<std::size_t>(i)]);
}

void buildPuzzleTab(TopicTree& t) {
    // The tags tie these nodes to the "?" rows. "?5" adds the bank's children, "?2" opens the
    // practice test, and "?55555" is 10 or more, so it gets the view-answer button.
    addRows(t, {
                   {u"", u"q55555", u"智力题", u"?55555"},
                   {u"q55555", u"q51", u"脑力体操", u"?1", true},
                   {u"q55555", u"q59", u"智力体操", u"?5", true},
                   {u"q55555", u"q52", u"标准智力测试题", u"?2", true},
               });
    // Expanding after the rows are added shows the group open.
    t.expand(QStringLiteral("q55555"));

    addRows(t, {{u"", u"q53565", u"数学趣题", u"#53565"}});
    // A question and its answer share one tag; only the key ("qa…") tells the answer node.
    for (int i = 1; i <= kPuzzleCount; ++i) {
        // For i = 7, the question key is "q5356507" and the answer key is "qa5356507", and both
        // have tag "#5356507". The "#" row for 5356501 .. 5356586 sends both to sxqtNav, which
        // tells them apart by key.
        const QString ii = twoDigits(i);
        const QString tag = QStringLiteral("#53565") + ii;
        const QString caption = QStringLiteral("第") + QString::number(i) + QStringLiteral("题");
        t.add(QStringLiteral("q53565"), QStringLiteral("q53565") + ii, caption, tag);
        t.add(QStringLiteral("q53565"), QStringLiteral("qa53565") + ii, caption + QStringLiteral("答案"), tag);
    }
    t.expand(QStringLiteral("q53565"));

    // For n = 23, the node has key "q523", which isTeaserNode accepts, and tag "?23", which the
    // teaser row serves.
    for (int n = kFirstTeaser; n < kFirstTeaser + static_cast<int>(kTeaserCaptions.size()); ++n)
        t.add(QStringLiteral("q51"), QStringLiteral("q5") + QString::number(n), teaserCaption(n),
              QStringLiteral("?") + QString::number(n));
}

}  // namespace tf::topics
