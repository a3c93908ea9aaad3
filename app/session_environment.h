#pragma once

// Settings for the desktop session's services that must be in place before
// QApplication exists, since the platform plugins read them as they load.
namespace session_environment {

// Leaves accessibility to Qt alone and keeps any D-Bus session bus from
// being started on the program's behalf. A user's own setting is kept.
void prepare();

} // namespace session_environment
