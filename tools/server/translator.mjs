/** There is no dictionary here: a "translation" is the text behind the code of its language. */
export const translate = (text, language) => `[${language}] ${text}`;

/** Answers in the web translator's form: the sentences first, and the detected language ninth. */
export const translatorRoutes = {
  'GET /translate_a/single': ({ query: { q = '', tl = '' } }) => {
    const sentences = [[translate(q, tl), q, null, null, 1]];
    return [sentences, null, 'en', null, null, null, 1, [], [['en'], null, [1], ['en']]];
  },
};
