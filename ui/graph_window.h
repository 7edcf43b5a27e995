// SPDX-License-Identifier: GPL-3.0-or-later
// Form2, the efficiency graph window: the picture of the day's efficiency
// over hours and antenna azimuths, with its direction labels, hour axis,
// colour scale and notices. The start-up prepares it hidden; it opens beside
// the results window.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "toolkit/picture_box.h"
#include "toolkit/window.h"

class QLabel;
class QWidget;

class Form2 : public tk::Window {
  Q_OBJECT
 public:
  Form2();

  // Load, once for each window made: places it beside the results window,
  // tops aligned, and ties its closing to the results window.
  void Form_Load();
  // Moves the window beside the results window, tops level: to its right,
  // or to its left where the screen has no room on the right, overlapping
  // it only where neither side has room (tk::BesideLeftTwips).
  void PlaceBesideResults();
  // The user closes the window, or it is unloaded from code: the results
  // window loses its "&Show Best Direction" button.
  void Form_QueryUnload();

  // What the start-up and the graph's buttons ask of the window.
  // Hidden, every background in `back`, the notices and the best-direction
  // note hidden.
  void PrepareHidden(std::uint32_t back);
  // The window, the graph, the axis, the scale's captions and the direction
  // labels in `back`.
  void PaintBackground(std::uint32_t back);
  // The never-up notice and the shower-not-active notice hidden.
  void HideNotices();
  void SetTitle(const QString& text);
  void SetHourAxis(const QString& text);
  void SetScaleCaptions(const QString& text);
  void ShowNotActive(const QString& text);
  void HideNotActive();
  void ShowNeverUp();
  void ShowBestDirectionNote();
  void HideBestDirectionNote();

  QLabel* Label3;                    // title
  QLabel* Label6;                    // best-direction note
  tk::PictureBox* Picture1;          // the graph, 721 x 529 pixels
  QLabel* Label1;                    // inside Picture1: radiant never up
  QLabel* Label4;                    // inside Picture1: credit
  std::array<QLabel*, 5> Label10{};  // N/S, NE/SW, E/W, SE/NW, S/N
  QLabel* Label2;                    // hour axis
  tk::PictureBox* Picture_Rainbow;   // colour scale
  QLabel* Label_Rainbow;             // colour scale captions
  QLabel* Label5;                    // shower not active
};
