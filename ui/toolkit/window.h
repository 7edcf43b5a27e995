// A top-level window of the program: fixed border without minimise and
// maximise buttons, geometry of the OUTER frame in twips as the windows were
// designed, background colour, and the load / query-unload events.
#pragma once

#include <QMainWindow>
#include <cstdint>

namespace tk {

class Window : public QMainWindow {
  Q_OBJECT
 public:
  explicit Window(QWidget* parent = nullptr);

  // Outer frame (title bar and borders included), twips. Before the window
  // has been shown, and on platforms without decorations (offscreen), the
  // frame is taken as a fixed nominal border and title bar, so that the
  // client area keeps the designed size.
  void SetOuterTwips(int left, int top, int width, int height);
  void MoveTwips(int left, int top);
  // Sets the client area size in twips (windows designed by client size).
  void SetClientSizeTwips(int width, int height);
  int LeftTwips() const;
  int TopTwips() const;
  int WidthTwips() const;   // outer
  int HeightTwips() const;  // outer

  void SetBackColor(std::uint32_t bgr);
  // In the task bar or not (a tool window when not).
  void SetShowInTaskbar(bool show);

  // The widget that holds the controls, placed in twips from its top-left.
  QWidget* Client() const { return client_; }

 signals:
  // The user closes the window (close box or system command). The handler
  // decides; the window is not closed by the toolkit itself unless
  // `accept_close` stays true.
  void QueryUnload(bool& accept_close);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* client_;
};

}  // namespace tk
