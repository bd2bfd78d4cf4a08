// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/games_tab/games_tree.h"

#include "catalogue/node_list.h"

namespace tf::topics {

using namespace catalogue;

// Fills the games tab with one group, q6, holding 20 leaves.
void buildGamesTab(TopicTree& t) {
    // Each row is parent key, key, caption and tag; the root has an empty parent key. The tag's
    // "!" head and number choose the page builder: !6 is the group introduction, !61 and !62 have
    // their own game pages, and the other numbers open second-view games through gameFile.
    addRows(t, {
                   {u"", u"q6", u"数学游戏", u"!6"},
                   {u"q6", u"q61", u"拍24点", u"!61"},
                   {u"q6", u"q62", u"训练记忆", u"!62"},
                   {u"q6", u"q63", u"找数字求和", u"!63"},
                   {u"q6", u"q64", u"智力跳棋", u"!64"},
                   {u"q6", u"q65", u"测试心算能力", u"!65"},
                   {u"q6", u"q66", u"测试点击速度", u"!66"},
                   {u"q6", u"q67", u"填方格", u"!67"},
                   {u"q6", u"q68", u"测试打字速度", u"!68"},
                   {u"q6", u"q69", u"猜数的大小", u"!69"},
                   {u"q6", u"q601", u"四面撞击游戏", u"!601"},
                   {u"q6", u"q602", u"测试反应能力", u"!602"},
                   {u"q6", u"q603", u"撞击游戏", u"!603"},
                   {u"q6", u"q604", u"魔法实验室", u"!604"},
                   {u"q6", u"q606", u"冰球大赛", u"!606"},
                   {u"q6", u"q607", u"洞中探险", u"!607"},
                   {u"q6", u"q608", u"搞笑蹦蹦床", u"!608"},
                   {u"q6", u"q609", u"狗狗VS肉骨头", u"!609"},
                   {u"q6", u"q610", u"过山小车", u"!610"},
                   {u"q6", u"q611", u"海底探宝", u"!611"},
                   {u"q6", u"q612", u"数形状", u"!612"},
               });
    // Runs after addRows so the group node q6 already exists when the roots are expanded.
    expandRoots(t);
}

}  // namespace tf::topics
