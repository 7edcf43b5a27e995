#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""TLS in front of the update tests' servers when they run under Wine.

  tls_front.py start STATE PKI BASE NAME...
  tls_front.py stop STATE

Under Wine both ends of a test's TLS connection would be Wine's own TLS,
which fails between two Wine programs; the client under test is the
Windows one either way. So the test's server speaks plain HTTP, and this
front, a Linux program, speaks TLS to the client with the test
certificates. For the i-th NAME it listens on 127.0.0.1:BASE+2i with
PKI/NAME.crt and PKI/server.key, and passes every connection, once its
handshake is done, to 127.0.0.1:BASE+2i+1, bytes unchanged both ways. A
client that refuses the certificate never reaches the server. "start"
returns once every port listens, the front running on in the background
(its process number in STATE); "stop" ends it.
"""
import os
import signal
import socket
import ssl
import sys
import threading


def pipe(source, target):
    """Copies until source ends, then ends target's writing half."""
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            target.sendall(data)
    except OSError:
        pass
    for end in (lambda: target.shutdown(socket.SHUT_WR), target.close, source.close):
        try:
            end()
        except OSError:
            pass


def serve_connection(raw, context, back_port):
    try:
        raw.settimeout(10)
        client = context.wrap_socket(raw, server_side=True)
        client.settimeout(None)
        server = socket.create_connection(("127.0.0.1", back_port))
    except OSError:
        raw.close()
        return
    threading.Thread(target=pipe, args=(server, client), daemon=True).start()
    pipe(client, server)


def listen(front_port, back_port, certificate, key):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", front_port))
    listener.listen(16)

    def accept():
        while True:
            raw, _ = listener.accept()
            threading.Thread(target=serve_connection, args=(raw, context, back_port), daemon=True).start()

    threading.Thread(target=accept, daemon=True).start()


def start(state, pki, base, names):
    ready_read, ready_write = os.pipe()
    if os.fork() > 0:
        os.close(ready_write)
        answer = os.read(ready_read, 256).decode()
        if answer != "ready":
            sys.exit("tls_front.py: " + (answer or "the front ended"))
        return
    os.close(ready_read)
    os.setsid()
    try:
        for i, name in enumerate(names):
            listen(base + 2 * i, base + 2 * i + 1, os.path.join(pki, name + ".crt"), os.path.join(pki, "server.key"))
        with open(state, "w", encoding="ascii") as f:
            f.write(str(os.getpid()))
    except (OSError, ssl.SSLError) as e:
        os.write(ready_write, str(e).encode())
        os._exit(1)
    os.write(ready_write, b"ready")
    os.close(ready_write)
    devnull = os.open(os.devnull, os.O_RDWR)
    for fd in (0, 1, 2):
        os.dup2(devnull, fd)
    threading.Event().wait()  # until "stop" sends SIGTERM


def stop(state):
    try:
        with open(state, encoding="ascii") as f:
            os.kill(int(f.read()), signal.SIGTERM)
    except (OSError, ValueError):
        pass
    try:
        os.remove(state)
    except OSError:
        pass


if __name__ == "__main__":
    if len(sys.argv) >= 6 and sys.argv[1] == "start":
        stop(sys.argv[2])
        start(sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5:])
    elif len(sys.argv) == 3 and sys.argv[1] == "stop":
        stop(sys.argv[2])
    else:
        sys.exit(__doc__)
