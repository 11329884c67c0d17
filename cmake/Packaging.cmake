# The desktop's view of the program (menu entry, file type, icon) and its Debian package:
#     cpack -G DEB
# The package's library dependencies come from dpkg-shlibdeps; what the program needs beyond its libraries
# (the fonts it maps the planner's faces to, Qt's own translations for its standard dialogs) is named here.
install(FILES ${CMAKE_SOURCE_DIR}/desktop/tessarine.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/tessarine.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessarine)
set(CPACK_PACKAGE_VENDOR "Zemrik International")
set(CPACK_PACKAGE_CONTACT "Zemrik International <tessarine@zemrik.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal planner shown as a ring-bound paper planner")
set(CPACK_PACKAGE_DESCRIPTION
    "Zemrik Tessarine keeps a diary, tasks, an address book, a month calendar and reference supplements in one planner file, shown and printed as the pages of a ring-bound paper planner.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-urw-base35, fonts-dejavu-core, qt6-translations-l10n, libqt6keychain1")
# The platform themes give the file and print dialogs the desktop's own look.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, desktop-file-utils, shared-mime-info")
# The sync accounts keep their passwords in a Secret Service; any desktop keyring will do.
string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", gnome-keyring | keepassxc")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/desktop/debian/postinst
                                       ${CMAKE_SOURCE_DIR}/desktop/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
