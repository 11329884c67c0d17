# Precompiled headers. Parsing the Qt and standard headers takes most of a small file's compile, so each
# tree parses them once for each kind of target and every target of that kind reuses the result:
#   tessarine_pch_core     QtCore only (the libraries the layering keeps off QtGui and QtWidgets)
#   tessarine_pch_widgets  the widget libraries
#   tess_test_support      the test programs (these headers and GoogleTest and Qt Test)
# A donor links no more than its users, so no user lacks a definition the header was built with.

# The compiler cache keeps compiles that use a precompiled header only with these allowances (and, for
# GCC, the header's text passed through the preprocessor).
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    else()
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()

set(tessarine_pch_core_headers
    <algorithm> <array> <functional> <memory> <optional> <utility> <vector>
    <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QString> <QStringList>)
set(tessarine_pch_widgets_headers ${tessarine_pch_core_headers}
    <QApplication> <QColor> <QComboBox> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QPainter> <QPushButton>
    <QTimer> <QWidget>)
# Not <QTest>: what it includes depends on which Qt modules a program links.
set(tessarine_pch_test_headers ${tessarine_pch_widgets_headers} <QTemporaryDir> <gtest/gtest.h>)

# A target needs a source of its own to precompile a header.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch_donor.cpp CONTENT "// Only the precompiled header is built here.\n")
foreach(kind core widgets)
    add_library(tessarine_pch_${kind} OBJECT ${CMAKE_BINARY_DIR}/pch_donor.cpp)
    target_precompile_headers(tessarine_pch_${kind} PRIVATE ${tessarine_pch_${kind}_headers})
    set_target_properties(tessarine_pch_${kind} PROPERTIES EXCLUDE_FROM_ALL TRUE)
endforeach()
target_link_libraries(tessarine_pch_core PRIVATE Qt6::Core)
target_link_libraries(tessarine_pch_widgets PRIVATE Qt6::Widgets)

# tessarine_use_pch(TARGET KIND): TARGET reuses the precompiled header of KIND (core, widgets or test).
function(tessarine_use_pch target kind)
    if(kind STREQUAL "test")
        target_precompile_headers(${target} REUSE_FROM tess_test_support)
    else()
        target_precompile_headers(${target} REUSE_FROM tessarine_pch_${kind})
    endif()
endfunction()
