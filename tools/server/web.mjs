import { once } from 'node:events';
import { createServer } from 'node:http';

const HOST = '127.0.0.1';
const LARGEST_BODY = 8 * 1024 * 1024;
const REMEMBERED_REQUESTS = 10000;

/** A request that is answered with a status other than 200. */
export class Refusal extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

/** Parses what a client sent, and refuses it when it is not JSON. */
export function parseJson(text) {
  try {
    return JSON.parse(text);
  } catch {
    throw new Refusal(400, 'The body is not JSON.');
  }
}

/** The ways in which the server can be told to misbehave. */
const MISBEHAVIOURS = {
  hang: () => {},
  garbage: (response) => response.end(Buffer.from('<html>\xff\xfe{"configs": [', 'latin1')),
  error: (response) => send(response, 500, 'Told to fail.'),
  drop: (response) => response.destroy(),
};

function send(response, status, answer) {
  if (Buffer.isBuffer(answer)) return response.writeHead(status).end(answer);
  const isText = typeof answer === 'string';
  response.writeHead(status, { 'Content-Type': isText ? 'text/plain; charset=utf-8' : 'application/json' });
  response.end(isText ? answer : JSON.stringify(answer));
}

async function readBody(message) {
  const chunks = [];
  let size = 0;
  for await (const chunk of message) {
    size += chunk.length;
    if (size > LARGEST_BODY) throw new Refusal(413, 'The body is too large.');
    chunks.push(chunk);
  }
  return Buffer.concat(chunks).toString();
}

/**
 * The HTTP side. `routes` maps "METHOD /path" to a function that takes the request,
 * `{method, path, query, headers, body}`, and returns a text, a file's bytes, or a value to send as JSON.
 */
export class Web {
  #routes;
  #received = [];
  #misbehaviour = null;

  /** Node's own server, for what else shares the port. */
  server = createServer((message, response) => this.#serve(message, response));

  commands = {
    received: ({ path = '' }) => this.#received.filter((request) => request.path.startsWith(path)),
    behave: ({ how, path = '' }) => {
      if (how !== 'normal' && !Object.hasOwn(MISBEHAVIOURS, how)) throw new Error(`unknown behaviour "${how}"`);
      this.#misbehaviour = how === 'normal' ? null : { act: MISBEHAVIOURS[how], path };
    },
  };

  constructor(routes) {
    this.#routes = new Map(Object.entries(routes));
  }

  /** Resolves to the server's address. */
  async listen(port) {
    await once(this.server.listen(port, HOST), 'listening');
    return `http://${HOST}:${this.server.address().port}`;
  }

  async #serve(message, response) {
    try {
      const request = await this.#take(message);
      if (this.#misbehaviour && request.path.startsWith(this.#misbehaviour.path)) {
        return this.#misbehaviour.act(response);
      }
      const route = this.#routes.get(`${request.method} ${request.path}`);
      if (!route) throw new Refusal(404, 'Not found.');
      send(response, 200, await route(request));
    } catch (error) {
      if (!(error instanceof Refusal)) console.error(`${message.method} ${message.url}: ${error.message}`);
      send(response, error.status ?? 500, error.message);
    }
  }

  async #take(message) {
    const url = new URL(message.url, `http://${HOST}`);
    const request = {
      method: message.method,
      path: url.pathname,
      query: Object.fromEntries(url.searchParams),
      headers: message.headers,
      body: await readBody(message),
    };
    if (this.#received.push(request) > REMEMBERED_REQUESTS) this.#received.shift();
    return request;
  }
}
