# Shared by the session tests that run the program on a D-Bus session bus of
# their own, which source it.

# Writes to FILE a session bus's configuration that listens at RUNTIME/bus,
# where the program looks for it as under a systemd user session, and lets
# every client own names, send anywhere and watch: the accessibility bus and a
# screen reader are clients like any other here.
write_session_bus_config() {
    local file=$1 runtime=$2
    cat >"$file" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$runtime/bus</listen>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
}
