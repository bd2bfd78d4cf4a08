// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/modal_gate.h"

namespace tf::shell {

void ModalGate::leave() {
    if (depth_ > 0) --depth_;
    emit lowered();
}

}  // namespace tf::shell
