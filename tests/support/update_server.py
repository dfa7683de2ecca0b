#!/usr/bin/env python3
"""A stand-in for the update server in tests: Python's HTTPS file server on
127.0.0.1 with the given certificate, serving the files of --root.

It prints "port N" once it listens and "GET /path" for every request. A
file "behaviour.json" in the root, read at every request, makes it misbehave
for chosen paths: {"/path": {"status": 404}}, {"/path": {"redirect": URL}}
(a 302 to URL), {"/path": {"cut": N}} (the full Content-Length but only N
bytes, then the connection closes), {"/path": {"no_length": true}} (no
Content-Length; the body ends with the connection), {"/path": {"delay": S}}
(the answer comes S seconds late).
"""
import argparse
import http.server
import json
import os
import ssl
import sys
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def behaviour(self):
        try:
            with open(os.path.join(self.server.root, "behaviour.json"), encoding="utf-8") as f:
                return json.load(f).get(self.path.split("?")[0], {})
        except (OSError, ValueError):
            return {}

    def do_GET(self):
        print("GET " + self.path, flush=True)
        rule = self.behaviour()
        if "delay" in rule:
            time.sleep(rule["delay"])
        if "status" in rule:
            body = b"not here"
            self.send_response(rule["status"])
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        if "redirect" in rule:
            body = b"moved"
            self.send_response(302)
            self.send_header("Location", rule["redirect"])
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        path = os.path.join(self.server.root, self.path.lstrip("/").split("?")[0])
        if not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if rule.get("no_length"):
            self.send_header("Connection", "close")
            self.close_connection = True
        else:
            self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if "cut" in rule:
            self.wfile.write(data[: rule["cut"]])
            self.wfile.flush()
            self.close_connection = True
            return
        self.wfile.write(data)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.root = args.root
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("port %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
