// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/msgbox_pos.h"

#include "toolkit/effects.h"

void CenterNextMsgBox() { tk::ArmCentring(); }
