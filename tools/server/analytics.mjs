import { parseJson, Refusal } from './web.mjs';

const SUCCESS = 'Request processed successfully.';

/** The analytics service: it checks the form of each log and shows it. */
export function analyticsRoutes(log) {
  function accept(text) {
    const wrapper = parseJson(text);
    if (typeof wrapper?.event !== 'string' || typeof wrapper.data !== 'string') {
      throw new Refusal(400, 'A log needs the texts "event" and "data".');
    }
    parseJson(wrapper.data);
    log(`analytics: ${JSON.stringify(wrapper.event)}`);
    return SUCCESS;
  }

  function acceptBatch(text) {
    const entries = parseJson(text);
    if (!Array.isArray(entries)) throw new Refusal(400, 'A batch is an array of texts.');
    const errors = [];
    for (const entry of entries) {
      try {
        accept(entry);
      } catch (error) {
        errors.push({ exception: error.message, data: String(entry) });
      }
    }
    return { successCount: entries.length - errors.length, failCount: errors.length, errors };
  }

  return {
    'POST /event-log-v2': ({ body }) => accept(body),
    'POST /batch/event-log-v2': ({ body }) => acceptBatch(body),
  };
}
