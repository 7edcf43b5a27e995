// SPDX-License-Identifier: GPL-3.0-or-later
// What the link labels of the about and hint windows share: a label showing
// an address in blue that is underlined while the pointer is over its text,
// and opens the address through the effects seam when clicked there.
#pragma once

#include <QString>
#include <cstdint>

#include "toolkit/geometry.h"

namespace tk {
class Label;
}  // namespace tk

constexpr char kBrowserError[] = "There was an error when trying to open the default browser";
constexpr char kEmailError[] = "There was an error when trying to open the default email client";

// Whether a pointer y twips below a label's top edge lies on its text: the
// text is taken as centred in the label's height, and the band of
// (height - text height) / 2 above and below it does not count. Both
// comparisons are strict. The horizontal position is not tested.
bool PointerOnLinkText(int label_height_twips, int text_height_twips, int y_twips);

constexpr std::uint32_t kLinkBlue = tk::kBlue;

// The links' font, the caption as plain text, vertically centred.
void StyleLink(tk::Label& label);

// The pointer moved over the label (y in twips from its top edge): on the
// text the hover flag is set and the label shows the hand pointer,
// underlined and blue; off it the flag is cleared and the pointer reset,
// and the underline stays.
void LinkMouseMove(tk::Label& label, bool& hover, int y_twips);

// The pointer moved over the bare window: the underline goes, the colour stays.
void RemoveLinkUnderline(tk::Label& label);

// A click on the label: only while the hover flag is set, opens the caption's
// address; when it cannot be opened, a centred stop box titled "Error" with
// error_text.
void OpenLink(const tk::Label& label, bool hover, const QString& error_text);
