#!/bin/sh
# Runs one test in a network namespace of its own that has nothing but the
# loopback interface, so that no probe or broadcast of a test can ever leave
# this machine. Falls back to running the test as it is where namespaces
# cannot be made (then the tests still address loopback only).
if [ "$(id -u)" = 0 ]; then
    ns="unshare --net"
else
    ns="unshare --net --map-root-user"
fi
if $ns true 2>/dev/null; then
    exec $ns sh -c 'ip link set lo up 2>/dev/null; exec "$@"' isolated "$@"
fi
exec "$@"
