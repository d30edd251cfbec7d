unit A; interface { never closed
