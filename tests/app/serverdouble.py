#!/usr/bin/env python3
"""Stand-ins for the maker's servers, for the tests only: an HTTPS server and an FTPS server
(explicit TLS) listening on 127.0.0.1 with a certificate the test made.

  serverdouble.py https CERT KEY ROUTES LOG PORTFILE
      Answers every GET, and every POST of a form, from the JSON file ROUTES, read again for
      each request:
      {"/path": {"status": 200, "type": "text/plain", "body": "...", "size": 0,
                 "delay": 0.0, "location": "..."}}
      "size" sends that many bytes instead of "body"; "delay" waits before answering;
      "location" is sent as a Location header. Unknown paths get a 404 error page.
      Each GET's path and query is appended to LOG, one per line; a POST as "POST", its path and
      its body, separated by spaces (a POST that is no form gets a 415 error).
  serverdouble.py ftps CERT KEY ROOT USER PASSWORD PORTFILE
      Accepts USER/PASSWORD only after AUTH TLS and files (STOR) only over protected data
      connections (PROT P); files go to the folders under ROOT.
The chosen port is written to PORTFILE once the server listens.
"""
import http.server
import json
import os
import socket
import ssl
import sys
import threading
import time


def write_port(portfile, port):
    tmp = portfile + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(port))
    os.replace(tmp, portfile)


def serve_https(cert, key, routes_path, log_path, portfile):
    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def do_GET(self):
            self.log_request_line(self.path)
            self.answer()

        def do_POST(self):
            length = int(self.headers.get("Content-Length", 0))
            body = self.rfile.read(length).decode("latin-1")
            self.log_request_line("POST %s %s" % (self.path, body))
            if self.headers.get("Content-Type") != "application/x-www-form-urlencoded":
                return self.answer({"status": 415, "type": "text/plain", "body": "not a form"})
            self.answer()

        def log_request_line(self, line):
            with open(log_path, "a") as log:
                log.write(line.replace("\n", "\\n") + "\n")

        def answer(self, route=None):
            if route is None:
                with open(routes_path) as f:
                    routes = json.load(f)
                route = routes.get(self.path.split("?", 1)[0])
            if route is None:
                route = {"status": 404, "type": "text/html",
                         "body": "<html><body>404 Not Found</body></html>"}
            time.sleep(route.get("delay", 0))
            if "size" in route:
                body = b"x" * route["size"]
            else:
                body = route.get("body", "").encode("utf-8")
            self.send_response(route.get("status", 200))
            self.send_header("Content-Type", route.get("type", "text/plain"))
            if "location" in route:
                self.send_header("Location", route["location"])
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            try:
                self.wfile.write(body)
            except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
                pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    write_port(portfile, server.server_address[1])
    server.serve_forever()


class FtpsSession:
    """One control connection of the FTPS server: explicit TLS first, then login, then files."""

    def __init__(self, conn, context, root, user, password):
        self.conn = conn
        self.file = conn.makefile("rb")
        self.context = context
        self.root = root
        self.user = user
        self.password = password
        self.cwd = ""
        self.login = None
        self.logged_in = False
        self.protected = False
        self.data = None  # thread accepting the data connection, and its result

    def reply(self, line):
        self.conn.sendall((line + "\r\n").encode())

    def secure(self):
        self.conn = self.context.wrap_socket(self.conn, server_side=True)
        self.file = self.conn.makefile("rb")

    def open_passive(self):
        listener = socket.socket()
        listener.bind(("127.0.0.1", 0))
        listener.listen(1)
        listener.settimeout(10)
        result = {}

        def accept():
            try:
                sock, _ = listener.accept()
                # Clients start the data connection's TLS at once, before the transfer command.
                result["sock"] = self.context.wrap_socket(sock, server_side=True)
            except (OSError, ssl.SSLError) as e:
                result["error"] = e
            finally:
                listener.close()

        thread = threading.Thread(target=accept, daemon=True)
        thread.start()
        self.data = (thread, result)
        return listener.getsockname()[1]

    def store(self, name):
        if self.data is None:
            return self.reply("425 Use PASV or EPSV first.")
        thread, result = self.data
        self.data = None
        thread.join(10)
        sock = result.get("sock")
        if sock is None:
            return self.reply("425 Cannot open data connection.")
        folder = os.path.join(self.root, self.cwd)
        self.reply("150 Opening data connection.")
        chunks = []
        while True:
            chunk = sock.recv(65536)
            if not chunk:
                break
            chunks.append(chunk)
        try:
            sock.unwrap()
        except (OSError, ssl.SSLError):
            pass
        sock.close()
        with open(os.path.join(folder, name), "wb") as f:
            f.write(b"".join(chunks))
        self.reply("226 Transfer complete.")

    def run(self):
        self.reply("220 Test FTPS server ready.")
        while True:
            line = self.file.readline()
            if not line:
                return
            command, _, arg = line.decode().strip().partition(" ")
            command = command.upper()
            if command == "AUTH" and arg.upper() in ("TLS", "SSL"):
                self.reply("234 Proceed with negotiation.")
                self.secure()
            elif command == "QUIT":
                return self.reply("221 Goodbye.")
            elif not isinstance(self.conn, ssl.SSLSocket):
                self.reply("530 TLS required.")
            elif command == "USER":
                self.login = arg
                self.reply("331 Password required.")
            elif command == "PASS":
                self.logged_in = self.login == self.user and arg == self.password
                self.reply("230 Logged in." if self.logged_in else "530 Login incorrect.")
            elif not self.logged_in:
                self.reply("530 Not logged in.")
            elif command == "PBSZ":
                self.reply("200 PBSZ=0")
            elif command == "PROT":
                self.protected = arg.upper() == "P"
                self.reply("200 Protection set." if self.protected else "536 Only P is accepted.")
            elif command == "PWD":
                self.reply('257 "/%s"' % self.cwd)
            elif command == "CWD":
                target = os.path.normpath(os.path.join(self.cwd, arg.strip("/")))
                if target.startswith("..") or not os.path.isdir(os.path.join(self.root, target)):
                    self.reply("550 No such folder.")
                else:
                    self.cwd = "" if target == "." else target
                    self.reply("250 Folder changed.")
            elif command == "TYPE":
                self.reply("200 Type set.")
            elif command == "EPSV":
                self.reply("229 Entering extended passive mode (|||%d|)" % self.open_passive())
            elif command == "PASV":
                port = self.open_passive()
                self.reply("227 Entering passive mode (127,0,0,1,%d,%d)" % (port // 256, port % 256))
            elif command == "STOR":
                if not self.protected:
                    self.reply("521 Data connections must be protected.")
                elif "/" in arg or arg.startswith("."):
                    self.reply("553 File name not allowed.")
                else:
                    self.store(arg)
            else:
                self.reply("502 Command not implemented.")


def serve_ftps(cert, key, root, user, password, portfile):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    write_port(portfile, listener.getsockname()[1])
    while True:
        conn, _ = listener.accept()

        def serve(conn=conn):
            try:
                FtpsSession(conn, context, root, user, password).run()
            except (OSError, ssl.SSLError, UnicodeDecodeError):
                pass
            finally:
                conn.close()

        threading.Thread(target=serve, daemon=True).start()


def main(argv):
    if len(argv) == 7 and argv[1] == "https":
        serve_https(*argv[2:])
    elif len(argv) == 8 and argv[1] == "ftps":
        serve_ftps(*argv[2:])
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
