# What a Windows build needs beside its programs to run under Wine, and to
# run once installed: Qt's own DLL folder and plugin folder, and the MinGW
# runtime DLLs that Qt's DLLs link (the programs carry their own copy).
#   VUVE_QT_DLL_DIR, VUVE_QT_PLUGIN_DIR, VUVE_MINGW_RUNTIME_DLLS
#   VUVE_WINE_FONT_DIR: fonts for the offscreen platform, which on Windows
#   reads font files from one folder rather than asking the system
set(VUVE_QT_DLL_DIR ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
set(VUVE_QT_PLUGIN_DIR ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})

set(VUVE_MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW runtime has no ${dll}")
    endif()
    get_filename_component(path ${path} REALPATH)
    list(APPEND VUVE_MINGW_RUNTIME_DLLS ${path})
endforeach()

# Liberation for the window fonts' metrics, DejaVu Sans for the rest; with
# every DejaVu face there, Qt took DejaVu Sans ExtraLight for plain text.
set(VUVE_WINE_FONT_DIR ${CMAKE_BINARY_DIR}/wine-fonts)
file(COPY
    /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf
    /usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf
    /usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    DESTINATION ${VUVE_WINE_FONT_DIR})

# For wine_run.sh: the folders Wine looks in for DLLs, colon-separated.
set(dirs ${VUVE_QT_DLL_DIR})
foreach(dll ${VUVE_MINGW_RUNTIME_DLLS})
    get_filename_component(dir ${dll} DIRECTORY)
    list(APPEND dirs ${dir})
endforeach()
list(REMOVE_DUPLICATES dirs)
string(REPLACE ";" ":" VUVE_WINE_DLL_PATH "${dirs}")
# Also where wine_run.sh finds it when it runs a program of the build by hand.
file(WRITE ${CMAKE_BINARY_DIR}/wine-dll-path.txt "${VUVE_WINE_DLL_PATH}")
