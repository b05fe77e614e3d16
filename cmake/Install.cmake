# Installation as a desktop program: each program installs itself, its menu entry and its icons
# through cookbook_install_program(); the suite's shared files (the demo base, the advice texts,
# the AppStream metainfo) are installed here once.
include(GNUInstallDirs)

# The folder name under share/, and in the user's data and configuration folders.
set(COOKBOOK_SUITE yastovnik)
set(COOKBOOK_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/../resources)

# cookbook_install_program(<target> NAME <menu name> COMMENT <menu comment> KEYWORDS <a;b;c>)
# Installs the program into bin/, its desktop entry into share/applications (its StartupWMClass is
# the executable's name, which Qt gives its windows as their class), and its painted icon,
# rendered at the theme's sizes while building, into share/icons/hicolor.
function(cookbook_install_program target)
  cmake_parse_arguments(P "" "NAME;COMMENT" "KEYWORDS" ${ARGN})
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  set(PROGRAM ${target})
  set(PROGRAM_NAME "${P_NAME}")
  set(PROGRAM_COMMENT "${P_COMMENT}")
  list(JOIN P_KEYWORDS ";" PROGRAM_KEYWORDS)
  set(entry ${CMAKE_BINARY_DIR}/applications/${target}.desktop)
  configure_file(${COOKBOOK_RESOURCES}/program.desktop.in ${entry} @ONLY)
  install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  set(theme ${CMAKE_BINARY_DIR}/icons/${target})
  add_custom_command(OUTPUT ${theme}/256x256/apps/${target}.png
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:artwork-preview> --icons ${target} ${theme}
    DEPENDS artwork-preview
    COMMENT "Rendering the icons of ${target}")
  add_custom_target(${target}_icons ALL DEPENDS ${theme}/256x256/apps/${target}.png)
  install(DIRECTORY ${theme}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endfunction()

# The demo base and the advice texts, written by the data builder while building.
function(cookbook_install_suite_data)
  set(base ${CMAKE_BINARY_DIR}/demo-base)
  set(stamp ${CMAKE_BINARY_DIR}/demo-base.stamp)
  file(GLOB_RECURSE content CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${base}
    COMMAND $<TARGET_FILE:cookbook-data> ${base}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS cookbook-data ${content}
    COMMENT "Writing the demo base")
  add_custom_target(demo_base ALL DEPENDS ${stamp})
  install(DIRECTORY ${base}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${COOKBOOK_SUITE})
  install(FILES ${COOKBOOK_RESOURCES}/example.yastovnik.Yastovnik.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endfunction()
