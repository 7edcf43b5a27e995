// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/graph_window.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <initializer_list>

#include "core/graph.h"
#include "core/program.h"
#include "toolkit/geometry.h"

namespace {

using tk::kBlue;
using tk::kRed;
using tk::kWhite;

// The hour axis and the scale captions are rows of blanks and numbers laid
// out for the window's original sans-serif face, whose blanks are wider than
// those of the face that stands in for it here. Spacing the letters so that
// one step of the caption ("00" and four blanks; "20%" and 18 blanks) spans
// one step of the picture keeps each number under its place in the graph.
void FitPitch(QLabel* label, const QString& step, double step_pixels) {
  QFont font = label->font();
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  const double natural = QFontMetricsF(font).horizontalAdvance(step);
  font.setLetterSpacing(QFont::AbsoluteSpacing, (step_pixels - natural) / static_cast<double>(step.size()));
  label->setFont(font);
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height, const QFont& font,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setAlignment(align);
  tk::PlaceTwips(label, left, top, width, height);
  return label;
}

}  // namespace

Form2::Form2() {
  setObjectName("Form2");
  // The designed 12855 x 9690 twips hold the scale and the notice below the
  // graph only as a client area.
  SetClientSizeTwips(12855, 9690);
  // It may be put out of the way while the results window stays.
  SetMinimizeButton(true);
  SetBackColor(kWhite);
  QWidget* c = Client();
  const QFont bold825 = tk::DesignFont("MS Sans Serif", 8.25, true);

  Label3 = MakeLabel(c, "Label3", 0, 0, 12855, 315, tk::DesignFont("MS Sans Serif", 9.75, true),
                     Qt::AlignHCenter | Qt::AlignTop);
  tk::SetForeColor(Label3, kBlue);

  Label6 = MakeLabel(c, "Label6", 2700, 300, 7455, 225, tk::DesignFont("MS Sans Serif", 9.75, false),
                     Qt::AlignHCenter | Qt::AlignTop);
  tk::SetForeColor(Label6, kBlue);
  Label6->setText(QString::fromUtf8(kBestDirectionNote));
  Label6->hide();

  // No border: the whole 10815 x 7935 twips are drawing area.
  Picture1 = new tk::PictureBox(c);
  Picture1->setObjectName("Picture1");
  tk::PlaceTwips(Picture1, 1080, 600, 10815, 7935);
  tk::SetBackColor(Picture1, kWhite);
  Picture1->SetDrawWidth(4);

  Label1 = MakeLabel(Picture1, "Label1", 1440, 3240, 8175, 375, bold825, Qt::AlignHCenter | Qt::AlignTop);
  Label1->setText(QString::fromUtf8(kRadiantNeverUpNotice));
  // Opaque: it shows only over an all-black graph.
  tk::SetBackColor(Label1, kWhite);
  Label1->hide();

  Label4 = MakeLabel(Picture1, "Label4", 9720, 7440, 855, 255, tk::DesignFont("MS Sans Serif", 8.25, false),
                     Qt::AlignHCenter | Qt::AlignTop);
  tk::SetForeColor(Label4, kWhite);
  Label4->setText(QString::fromLatin1(program::kAuthorCall));

  // Level with azimuths 0, 45, 90, 135 and 180 degrees of the graph.
  static constexpr const char* kDirections[5] = {"    N/S", "  NE/SW", "    E/W", "  SE/NW", "    S/N"};
  for (int i = 0; i < 5; ++i) {
    const QString name = QString("Label10(%1)").arg(i);
    Label10[i] = MakeLabel(c, name.toUtf8().constData(), 120, 520 + 1970 * i, 800, 255, bold825);
    Label10[i]->setText(kDirections[i]);
  }

  Label2 = MakeLabel(c, "Label2", 960, 8620, 11895, 255, bold825);
  FitPitch(Label2, "00    ", tk::Px(10815) / 24.0);  // one hour of Picture1

  // The border leaves 9 pixel rows, so that the scale's 11 rows of dots,
  // 10 % apart, close into a solid bar.
  Picture_Rainbow = new tk::PictureBox(c);
  Picture_Rainbow->setObjectName("Picture_Rainbow");
  Picture_Rainbow->SetBorder(true);
  tk::PlaceTwips(Picture_Rainbow, 3720, 8880, 5600, 200);
  tk::SetBackColor(Picture_Rainbow, kWhite);

  Label_Rainbow = MakeLabel(c, "Label_Rainbow", 3600, 9120, 6135, 255, tk::DesignFont("MS Sans Serif", 8.25, false));
  FitPitch(Label_Rainbow, "20%" + QString(18, ' '), tk::Px(5600) / 5.0);  // 20 % of the scale

  Label5 = MakeLabel(c, "Label5", 3480, 9300, 6015, 375, tk::DesignFont("MS Sans Serif", 13.5, true),
                     Qt::AlignHCenter | Qt::AlignTop);
  tk::SetForeColor(Label5, kRed);
  Label5->hide();
}

void Form2::PrepareHidden(std::uint32_t back) {
  hide();
  PaintBackground(back);
  tk::SetBackColor(Label5, back);
  tk::SetBackColor(Label6, back);
  HideNotices();
  HideBestDirectionNote();
}

void Form2::PaintBackground(std::uint32_t back) {
  SetBackColor(back);
  const std::initializer_list<QWidget*> backed = {Label2,     Label3,     Picture1,   Label_Rainbow,
                                                  Label10[1], Label10[2], Label10[3], Label10[4]};
  for (QWidget* w : backed) tk::SetBackColor(w, back);
}

void Form2::HideNotices() {
  Label1->hide();
  Label5->hide();
}

void Form2::SetTitle(const QString& text) { Label3->setText(text); }

void Form2::SetHourAxis(const QString& text) { Label2->setText(text); }

void Form2::SetScaleCaptions(const QString& text) { Label_Rainbow->setText(text); }

void Form2::ShowNotActive(const QString& text) {
  Label5->setText(text);
  Label5->show();
}

void Form2::HideNotActive() { Label5->hide(); }

void Form2::ShowNeverUp() { Label1->show(); }

void Form2::ShowBestDirectionNote() { Label6->show(); }

void Form2::HideBestDirectionNote() { Label6->hide(); }
