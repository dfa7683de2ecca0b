#!/bin/sh
# Runs one test in a network namespace of its own that has nothing but the
# loopback interface, so that no probe or broadcast of a test can ever leave
# this machine, and tests running side by side (in one run or in several)
# never meet on an address or a port. Falls back to running the test as it is
# where namespaces cannot be made (then the tests still address loopback only).
#
# --second-address: lo also gets 127.0.0.254/32. A server that resolves its
# bind address with AI_ADDRCONFIG (tftpd-hpa) finds no usable IPv4 address
# when 127.0.0.1 is the only one, and refuses to start.
extra=
if [ "$1" = "--second-address" ]; then
    extra='ip addr add 127.0.0.254/32 dev lo 2>/dev/null;'
    shift
fi
if [ "$(id -u)" = 0 ]; then
    ns="unshare --net"
else
    ns="unshare --net --map-root-user"
fi
if $ns true 2>/dev/null; then
    exec $ns sh -c "ip link set lo up 2>/dev/null; $extra"' exec "$@"' isolated "$@"
fi
exec "$@"
