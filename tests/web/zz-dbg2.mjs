process.env.STATES = '40';
const mod = await import('./touch_digits.test.mjs');
