# What every test that starts a window (or a program that may open one) is
# given in its environment: a session bus address nothing listens on. With no
# address at all, Qt's D-Bus connection has libdbus start a bus for the user
# (dbus-launch), which writes into the home and outlives the test; with the
# user's own, a test would talk to the real desktop.
#
# The address is a name in the build folder that nothing makes, escaped as
# D-Bus addresses are: any byte but [-0-9A-Za-z_/.] as %XX.
set(_tuko_no_bus_path "${CMAKE_BINARY_DIR}/no-session-bus")
set(_tuko_no_bus_address "unix:path=")
string(LENGTH "${_tuko_no_bus_path}" _tuko_length)
set(_tuko_at 0)
while(_tuko_at LESS _tuko_length)
  string(SUBSTRING "${_tuko_no_bus_path}" ${_tuko_at} 1 _tuko_byte)
  if(_tuko_byte MATCHES "^[-0-9A-Za-z_/.]$")
    string(APPEND _tuko_no_bus_address "${_tuko_byte}")
  else()
    string(HEX "${_tuko_byte}" _tuko_hex)
    string(REGEX REPLACE "(..)" "%\\1" _tuko_hex "${_tuko_hex}")
    string(APPEND _tuko_no_bus_address "${_tuko_hex}")
  endif()
  math(EXPR _tuko_at "${_tuko_at} + 1")
endwhile()
set(TUKO_TEST_NO_SESSION_BUS "DBUS_SESSION_BUS_ADDRESS=${_tuko_no_bus_address}")
