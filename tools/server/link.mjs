import { Server } from 'socket.io';

import { Player } from './player.mjs';

const PATH = '/zantrix/';
const LARGEST_MESSAGE = 8 * 1024 * 1024;
const REMEMBERED_MESSAGES = 10000;

/** The Socket.IO side, on the port of the given HTTP server. */
export class Link {
  #players = new Map();
  #heard = [];

  commands = {
    accounts: () => this.world.accounts.all,
    connections: () => this.#players.size,
    heard: ({ event }) => this.#heard.filter((entry) => entry.event === event).map((entry) => entry.message),
    send: ({ event, message }) => this.#players.forEach((player) => player.send(event, message)),
    frame: ({ text }) => this.#players.forEach((_, socket) => socket.conn.transport.socket.send(text)),
  };

  constructor(httpServer, world, pingInterval) {
    this.world = world;
    const options = { path: PATH, transports: ['websocket'], serveClient: false, maxHttpBufferSize: LARGEST_MESSAGE };
    const io = new Server(httpServer, { ...options, pingInterval, pingTimeout: pingInterval });
    io.on('connection', (socket) => this.#welcome(socket));
  }

  #welcome(socket) {
    const player = new Player(socket, this.world);
    this.#players.set(socket, player);
    socket.on('disconnect', () => this.#players.delete(socket));
    socket.onAny((event, message) => {
      if (this.#heard.push({ event, message }) > REMEMBERED_MESSAGES) this.#heard.shift();
      try {
        player.handle(event, message);
      } catch (error) {
        console.error(`${JSON.stringify(event)}: ${error.message}`);
      }
    });
  }
}
