// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes that answer a user's action open centred on the program's
// active window. The caller arms the centring just before showing the box
// through tk::MsgBox; the arming serves that one box and is then gone.
#pragma once

// Arms the one-shot centring for the next message box shown with tk::MsgBox.
// Arming again before that box changes nothing. Without an active window of
// the program at that moment the box opens at its default place.
void CenterNextMsgBox();
