// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the node dispatch. A family adds its rows here; a tag no row serves gives an
// empty page.
#include "exercises/dispatch.h"

namespace tf::exercises {

const std::vector<DispatchRow>& dispatchTable() {
    static const std::vector<DispatchRow> table{
    };
    return table;
}

}  // namespace tf::exercises
