# The Debian package: `cpack -G DEB` in the build folder. Its library dependencies are computed
# from the installed programs; what they load or draw with at run time is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${COOKBOOK_SUITE})
set(CPACK_PACKAGE_VENDOR "Ястовник")
set(CPACK_PACKAGE_CONTACT "Ястовник <ya@yastovnik.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cookbook suite for Bulgarian cooks")
set(CPACK_PACKAGE_DESCRIPTION "Three desktop programs that share their recipe files: Ястовник, the \
cookbook; Гощавник, the user's own recipes; Обичалник, the favourite recipes. Every text the user \
sees is Bulgarian.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${COOKBOOK_SUITE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces with every Bulgarian letter that draw the face names the settings use.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Bulgarian texts in Qt's own dialogs, and the face that draws "Comic Sans MS".
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-comfortaa")
include(CPack)
