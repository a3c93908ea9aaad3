#pragma once

class QWidget;

// The main frame composes forecast windows, whose web views draw with OpenGL,
// together with its own widgets. Qt makes a window's native window anew when
// the first such view joins it and the window's surface is not OpenGL yet:
// the user's window then vanishes, and comes back elsewhere, at another
// size, no longer maximised. These give the frame what it needs without that.
namespace frame_surface {

// Before the frame's native window exists. Where a window's surface cannot
// change kind after it is made (Wayland), it is made ready for OpenGL now;
// elsewhere this costs start-up nothing.
void prepare(QWidget *frame);

// Before the first forecast window joins the frame: from now on the frame
// composes through OpenGL, in the native window it already has. True if
// the frame can; false leaves it as it was, and Qt then makes it anew.
bool composeWithOpenGL(QWidget *frame);

} // namespace frame_surface
