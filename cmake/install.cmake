# `cmake --install`: the game in bin/, its built content in share/quietorium/, a desktop entry and an icon.

include(GNUInstallDirs)

# The game looks for its content beside itself, as in a build folder, or by this path from its own folder.
file(RELATIVE_PATH installed_content ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/quietorium/content)
target_compile_definitions(app PRIVATE QUIETORIUM_INSTALLED_CONTENT="${installed_content}")

install(TARGETS quietorium RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quietorium/content)

# Exec names the installed game by its whole path, which is known only once the prefix is.
install(CODE "
  set(game \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quietorium\")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/quietorium.desktop.in ${PROJECT_BINARY_DIR}/install/quietorium.desktop @ONLY)
")
install(FILES ${PROJECT_BINARY_DIR}/install/quietorium.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon is drawn in content/ and made into a picture by the content build.
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES content/pictures/Desktop/Icon.svg DESTINATION ${icons}/scalable/apps RENAME quietorium.svg)
install(FILES ${PROJECT_BINARY_DIR}/content/Resources/Pictures/Desktop/Icon.png DESTINATION ${icons}/256x256/apps
        RENAME quietorium.png)
