# What `cmake --install` lays out, and the .deb that CPack makes of it:
#   bin/cliffhop, bin/cliffhop-server
#   share/cliffhop/assets/        the baked assets (the programs look there when there is no "assets" beside bin);
#                                 in a folder of their own: with the prefix ~/.local, the game saves in share/cliffhop
#   share/applications/cliffhop.desktop, share/icons/hicolor/<size>/apps/cliffhop.png
set(assets ${PROJECT_BINARY_DIR}/assets)

install(TARGETS cliffhop cliffhop-server RUNTIME DESTINATION bin)
# The ledger is the baker's own note of what it has made.
install(DIRECTORY ${assets}/ DESTINATION share/cliffhop/assets PATTERN .ledger EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/cliffhop.desktop DESTINATION share/applications)
foreach(icon IN ITEMS "icon_64.png;64" "icon.png;256" "2x/icon.png;512")
    list(GET icon 0 file)
    list(GET icon 1 side)
    install(FILES ${assets}/${file} DESTINATION share/icons/hicolor/${side}x${side}/apps RENAME cliffhop.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cliffhop)
set(CPACK_PACKAGE_VENDOR "Cliffhop")
set(CPACK_PACKAGE_CONTACT "Cliffhop developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "Cliffhop is a 2D physics motorbike stunt-racing game: a career of stages in three \
worlds, a garage, daily rewards, ghosts to race, online challenges and a tournament, in English, Chinese and Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Links open in the desktop's browser or mail program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
# SDL opens EGL and the GL driver by itself, so no tool finds them among the programs' libraries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    # What dpkg-shlibdeps finds on Debian 12, for machines without it.
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libasound2, libbox2d2, libc6, libcpp-httplib0.11, libcurl4, libfmt9, \
libgcc-s1, libgles2, libmd0, libminizip1, libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0, libsdl2-ttf-2.0-0, \
libsqlite3-0, libstdc++6, libtinyxml2-9, libtomlplusplus3, zlib1g")
endif()
include(CPack)
