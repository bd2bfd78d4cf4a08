// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the node dispatch. A family adds its rows here; a tag no row serves gives an
// empty page.
#include "exercises/dispatch.h"

#include "exercises/arithmetic_drills.h"

namespace tf::exercises {

const std::vector<DispatchRow>& dispatchTable() {
    static const std::vector<DispatchRow> table{
        {u'+', isAddSubtractBound, additionDrill},
        {u'-', isAddSubtractBound, subtractionDrill},
        {u'×', isMultiplicationBound, multiplicationDrill},
        {u'÷', isDivisionBound, divisionDrill},
    };
    return table;
}

}  // namespace tf::exercises
