#pragma once

// Settings for the desktop session's services that must be in place before
// QApplication exists, since the platform plugins read them as they load.
namespace session_environment {

// Leaves accessibility to Qt alone. A user's own setting is kept.
void prepare();

} // namespace session_environment
